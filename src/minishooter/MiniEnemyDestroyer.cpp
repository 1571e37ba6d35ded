#include "minishooter/MiniEnemyDestroyer.h"

#include "minishooter/Prob.h"
#include "minishooter/miniEnemy.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"

namespace spindrop {

void MiniEnemyDestroyer::OnTriggerEnter2D(Collider2D& other) {
  Prob* body = other.GetComponent<Prob>();
  if (!body || !body->MiniEnemy_()) return;
  RunCounters::Add("miniTargetsRemoved");
  body->MiniEnemy_()->DestroyMiniEnemy();
}

}  // namespace spindrop
