#include "minishooter/MiniEnemyDestroyer.h"

#include "minishooter/Prob.h"
#include "minishooter/miniEnemy.h"
#include "platform/Collider2D.h"
#include "platform/RunCounters.h"

namespace spindrop {

void MiniEnemyDestroyer::OnTriggerEnter2D(Collider2D& other) {
  Prob* body = other.GetComponent<Prob>();
  if (!body || !body->MiniEnemy_()) return;
  RunCounters::Add("miniTargetsRemoved");
  body->MiniEnemy_()->DestroyMiniEnemy();
}

}  // namespace spindrop
