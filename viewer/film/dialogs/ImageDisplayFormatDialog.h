#pragma once

#include "viewer/film/FilmBox.h"
#include "viewer/film/dialogs/ChainedDialog.h"

#include <functional>

class QFormLayout;
class QRadioButton;

namespace viewer {

/// Offers the six kinds of image display format. OK writes the chosen one into the film box.
class ImageDisplayFormatDialog : public ChainedDialog {
    Q_OBJECT

public:
    ImageDisplayFormatDialog(FilmBox& filmBox, QWidget* parent);

    void accept() override;

private:
    /// Gives a format, or the empty text if the user thought better of it.
    using Composition = std::function<QString()>;

    void addOption(const char* name, Composition compose);
    template <class Dialog>
    Composition askingWith();
    void choose(QRadioButton& option, const QString& format);

    FilmBox& filmBox_;
    QFormLayout* options_;
    QRadioButton* chosen_ = nullptr;
    QString formatText_;
};

} // namespace viewer
