/*
 * Logs a message on waking when the parent object carries a Shop component.
 */
#include "shop/ShopPage.h"

#include "platform/common/Log.h"
#include "shop/Shop.h"

namespace spindrop {

void ShopPage::Awake() {
  GameObject* parent = gameObject().parent();
  if (parent && parent->GetComponent<Shop>()) Debug::Log("GET COMPOMEMT TRY");
}

}  // namespace spindrop
