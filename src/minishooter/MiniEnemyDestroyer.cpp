#include "minishooter/MiniEnemyDestroyer.h"

#include "minishooter/MiniShooterScore.h"
#include "minishooter/Prob.h"
#include "minishooter/miniEnemy.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"

namespace spindrop {

void MiniEnemyDestroyer::OnTriggerEnter2D(Collider2D& other) {
  Prob* body = other.GetComponent<Prob>();
  // One already on its way out (hit in this step) is not removed twice.
  if (!body || !body->MiniEnemy_() || body->MiniEnemy_()->gameObject().IsDestroyed()) return;
  RunCounters::Add("miniTargetsRemoved");
  body->MiniEnemy_()->DestroyMiniEnemy();
  if (auto* score = FindObjectOfType<MiniShooterScore>()) score->TargetEscaped();
}

}  // namespace spindrop
