#pragma once

namespace Vessa::UI {

class PlusButton;

/// Gives the side menu its entries.
void FillSideMenu(PlusButton& menu);

}  // namespace Vessa::UI
