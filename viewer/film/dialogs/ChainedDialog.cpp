/*
 * Runs a dialog in an event loop of its own that ends on finished(), so that runNext() can hide
 * the dialog while another one runs.
 */
#include "viewer/film/dialogs/ChainedDialog.h"

#include <QEventLoop>

namespace viewer {

int ChainedDialog::exec() {
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    setModal(true);
    show();
    loop.exec(QEventLoop::DialogExec);
    return result();
}

bool ChainedDialog::runNext(QDialog& next) {
    const QPoint place = pos();
    hide();
    const bool accepted = next.exec() == Accepted;
    // The window system may choose a new place for a window that is shown again.
    move(place);
    show();
    return accepted;
}

} // namespace viewer
