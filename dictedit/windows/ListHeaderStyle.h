#pragma once

class QHeaderView;

// The dictionary editor's way of making its list's column header flat: the
// header's style value grows by the button-style value as a number, not as a
// bit. On the usual header (buttons, no hot tracking) that drops the button
// look and turns hot tracking on; on a header without buttons it adds them.
namespace ListHeaderStyle {

// Style bits of a column header.
constexpr int kButtons = 2;
constexpr int kHotTrack = 4;

// The header's current style value (kButtons for a header never changed).
int style(const QHeaderView *header);
// Adds kButtons to the style value and shows the header accordingly.
void SetListViewHeaderFlat(QHeaderView *header);

} // namespace ListHeaderStyle
