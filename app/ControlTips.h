// Tooltips that say what the window's controls do (their texts:
// catalogue/DialogTexts.h). The check flags are not drawn, so the count and
// the two bulk buttons are the only places a user learns about them.
#pragma once

class QWidget;

// Gives every control of `dialog` that has a tooltip text that tooltip,
// finding each by its id's name; controls that are missing are skipped.
void SetControlToolTips(QWidget& dialog);
