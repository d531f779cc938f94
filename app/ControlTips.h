// Tooltips that say what the window's buttons and count do: the check flags
// are not drawn, so the count and the two bulk buttons are the only places a
// user learns about them.
#pragma once

#include <QString>

class QWidget;

// Gives the controls of `dialog` that have a tooltip text (found by their id
// names: IDC_SELECT_ALL, IDC_DESELECT_ALL, IDC_COUNT, IDC_FORWARD) that
// tooltip; controls that are missing are skipped.
void SetControlToolTips(QWidget& dialog);

// The count's tooltip: what it counts, then the model's summary of what the
// last scan could not read (empty when it read everything).
QString CountToolTip(const QString& unreadableSummary);
