// Widgets made from a dialog template: each control becomes the widget of
// its kind, named after its id ("IDC_FILES", ...), placed by converting its
// dialog units to pixels through the dialog font.
#pragma once

#include <QFont>
#include <QRect>

#include "app/DialogTemplate.h"

class QWidget;

// Pixel sizes of one dialog unit's base: the font's average character width
// (of the 52 ASCII letters) and its character height.
struct DialogUnits {
  int baseX = 1;
  int baseY = 1;

  int ToPixelsX(int units) const { return (units * baseX + 2) / 4; }
  int ToPixelsY(int units) const { return (units * baseY + 4) / 8; }
  QRect ToPixels(int x, int y, int width, int height) const;
};

// The template's font: its face at its point size.
QFont TemplateFont(const DialogTemplate& dialog);
// The dialog units of `font`.
DialogUnits UnitsOfFont(const QFont& font);

// Creates every control of `dialog` as a child of `parent` (which gets the
// template's font and fixed size), in tab order, and puts the template's
// initial items into the selectors. Returns the units used.
DialogUnits CreateTemplateControls(const DialogTemplate& dialog,
                                   QWidget* parent);
