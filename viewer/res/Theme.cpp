/*
 * Gives the whole application one dark look from a single set of colour constants. A palette
 * colours what the Fusion style draws by itself, and a style sheet, with the same colours put in
 * for its $ names, refines menus, tool bars, buttons, sliders and other controls. A QApplication
 * has to exist first, since the sheet is set through qApp.
 */
#include "viewer/res/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

namespace viewer {
namespace {

// The constructor derives the remaining roles from the button and window colours; the calls below
// then override single roles.
QPalette darkPalette() {
    QPalette palette(colour::button, colour::panel);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group, setColor() sets the role for the active, inactive and disabled groups
        // alike. The dim shade for disabled widgets therefore has to come second, or it would be
        // overwritten.
        palette.setColor(role, colour::text);
        palette.setColor(QPalette::Disabled, role, colour::dimText);
    }
    palette.setColor(QPalette::Base, colour::field);
    palette.setColor(QPalette::AlternateBase, colour::panel);
    palette.setColor(QPalette::ToolTipBase, colour::button);
    palette.setColor(QPalette::PlaceholderText, colour::dimText);
    palette.setColor(QPalette::Highlight, colour::highlight);
    // Called without a factor, lighter() raises the brightness by half, so selected text stands
    // out from ordinary text.
    palette.setColor(QPalette::HighlightedText, colour::text.lighter());
    palette.setColor(QPalette::Link, colour::accent);
    return palette;
}

QString styleSheet() {
    QString sheet = R"(
        QMenuBar { background: $field; }
        QMenuBar::item { background: transparent; padding: 3px 10px; }
        QMenuBar::item:selected { background: $highlight; }
        QToolBar { background: $panel; border: none; padding: 3px; spacing: 1px; }
        QToolBar::separator { background: $edge; width: 1px; height: 1px; margin: 6px; }
        QToolBar QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 3px; }
        QToolBar QToolButton:hover { background: $button; border-color: $edge; }
        QToolBar QToolButton:pressed, QToolBar QToolButton:checked { background: $highlight; }
        QPushButton { background: $button; border: 1px solid $edge; border-radius: 4px;
                      padding: 4px 18px; outline: none; }
        QPushButton:hover, QPushButton:focus { border-color: $accent; }
        QPushButton:pressed, QPushButton:default:enabled { background: $highlight; }
        QPrintDialog QGroupBox QPushButton { min-width: 72px; }
        QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
        QTreeWidget::item, QListWidget::item { padding: 2px; }
        QComboBox { combobox-popup: 0; }
        QRadioButton::indicator { width: 12px; height: 12px; border: 1px solid $dimText;
                                  border-radius: 7px; background: $field; }
        QRadioButton::indicator:checked { border-color: $accent; background: $accent; }
        QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: $edge; }
        QSlider::sub-page:horizontal { border-radius: 2px; background: $highlight; }
        QSlider::handle:horizontal { width: 12px; margin: -4px 0; border-radius: 6px; background: $accent; }
        QScrollBar { background: $field; }
        QScrollBar:horizontal { height: 12px; }
        QScrollBar:vertical { width: 12px; }
        QScrollBar::handle { background: $edge; border-radius: 4px; margin: 2px; }
        QScrollBar::handle:horizontal { min-width: 24px; }
        QScrollBar::handle:vertical { min-height: 24px; }
        QScrollBar::handle:hover { background: $dimText; }
        QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
        QScrollBar::add-page, QScrollBar::sub-page { background: none; }
        #floatingPanel { background: $panel; border: 1px solid $edge; }
        #floatingPanel #caption { background: $highlight; padding: 4px 8px; }
    )";
    // Each $ name used in the sheet needs a row here, because one without a row stays in the text
    // and is no valid colour. Replacement works on plain text, so no name may be the beginning of
    // a later one: a row for $edge would also change the front of a $edgeDark.
    const std::pair<const char*, QColor> colours[] = {
        {"$field", colour::field},        {"$panel", colour::panel},     {"$button", colour::button},
        {"$edge", colour::edge},          {"$dimText", colour::dimText}, {"$accent", colour::accent},
        {"$highlight", colour::highlight}};
    // name() writes a colour as #rrggbb, so $field becomes #13161a wherever it occurs.
    for (const auto& [name, value] : colours)
        sheet.replace(name, value.name());
    return sheet;
}

} // namespace

void applyTheme() {
    QApplication::setStyle("Fusion");
    // This has to precede the call for QComboBox: setting a palette without a class name discards
    // those set for single classes.
    QApplication::setPalette(darkPalette());
    // Fusion fills a combo box with the Button colour. A copy with the field colour in that role
    // makes combo boxes look like input fields, while push buttons keep their own shade.
    QPalette sunken = darkPalette();
    sunken.setColor(QPalette::Button, colour::field);
    QApplication::setPalette(sunken, "QComboBox");
    // Tool tips have a palette of their own, so it is set separately.
    QToolTip::setPalette(darkPalette());
    qApp->setStyleSheet(styleSheet());
}

} // namespace viewer
