/*
 * Checks the typed text against the range when asked, not while typing.
 */
#include "viewer/dialogs/IntegerEdit.h"

#include "viewer/dialogs/MessageBox.h"

namespace viewer {

bool IntegerEdit::validate() {
    bool isNumber = false;
    // Empty or overflowing text yields 0, which may lie in the range, so the flag has to be tested
    // too.
    const int number = text().toInt(&isNumber);
    if (isNumber && range_.smallest <= number && number <= range_.largest)
        return true;

    showMessage(
        window(),
        QString("Please enter an integer between %1 and %2.").arg(range_.smallest).arg(range_.largest));
    setFocus();
    selectAll();
    return false;
}

} // namespace viewer
