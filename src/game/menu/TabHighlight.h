#pragma once
// Tabs that show which of their pages is on screen: each frame the tab whose page is shown takes the
// highlight colour and the others the plain one. Whatever shows the pages (the menu's buttons, the
// back key) the tabs follow, so the two never disagree.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

namespace zv::game {

class TabHighlight : public Component {
 public:
  std::vector<Ref<Button>> tabs;  // one per page, in the same order
  std::vector<Ref<GameObject>> pages;
  Color onColor = Color::rgb8(251, 140, 0);
  Color offColor = Color::rgb8(69, 90, 100);

  // The page shown first in the list (-1: none).
  int shownTab() const;

  void lateUpdate() override;

  static void describe(ClassBuilder<TabHighlight>& b) {
    b.field("tabs", &TabHighlight::tabs);
    b.field("pages", &TabHighlight::pages);
    b.field("onColor", &TabHighlight::onColor);
    b.field("offColor", &TabHighlight::offColor);
    b.readOnly("shown", [](const TabHighlight& t) { return t.shownTab(); });
  }
};

}  // namespace zv::game
