/*
 * Puts the application's icon, the version text and an OK button into a small grid. OK is the
 * default button, so Enter closes the dialog too.
 */
#include "viewer/dialogs/CAboutDlg.h"

#include "viewer/res/Drawing.h"
#include "viewer/res/Pictures.h"
#include "viewer/res/Texts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace viewer {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    constexpr int iconSize = 64;
    constexpr int spacing = 24;
    setWindowTitle("About KLV");

    auto* icon = new QLabel;
    icon->setPixmap(iconOf(picture::application).pixmap(iconSize));
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(spacing, spacing, 2 * spacing, spacing);
    layout->setSpacing(spacing);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(new QLabel(text::version), 0, 1);
    // Spans both columns, so the button is centred under icon and text together.
    layout->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);
}

} // namespace viewer
