/*
 * Switches the closing cell's text by index and remembers that index.
 */
#include "meta/levels/watting_cell_script.h"

#include "data/language/language_components.h"
#include "engine/text/text_widget.h"

namespace meta {

void WattingCellScript::UseText(int index) {
    // Stored before the check, so shownText() reports the index even with no widget or holder set.
    shown_ = index;
    if (!showingText || !holder) return;
    showingText->SetText(holder->Text(static_cast<std::size_t>(index)));
}

}  // namespace meta
