#pragma once

#include "viewer/film/FilmBox.h"

#include <span>

namespace viewer {

/// The films of one print job. The attributes bear the names of DICOM's print management, but they are only
/// recorded: a session goes to the system's printer and never to a peer.
class FilmSession {
public:
    static constexpr int maxFilmBoxes = 20;

    FilmSession() { printPriority_ = "NORMAL"; }

    /// In the order of pushing.
    std::span<const FilmBox> filmBoxes() const { return filmBoxes_; }
    std::span<FilmBox> filmBoxes() { return filmBoxes_; }
    int filmBoxCount() const { return int(filmBoxes_.size()); }

    /// Throws FilmError if the session is full.
    void requireRoom() const;
    /// Throws as requireRoom() does.
    void pushFilmBox(FilmBox filmBox);
    /// Takes back the film that was pushed last. Throws FilmError if there is none.
    FilmBox popFilmBox();

    /// The largest width and the largest height among the films' extents, in inches.
    QSizeF maxFilmExtent() const;
    /// Moves each film `step` hundredths of an inch further down than the one before it.
    void stackFilms(int step);

    const QString& numberOfCopies() const { return numberOfCopies_.text(); }
    const QString& printPriority() const { return printPriority_.text(); }
    const QString& mediumType() const { return mediumType_.text(); }
    const QString& filmDestination() const { return filmDestination_.text(); }
    const QString& filmSessionLabel() const { return filmSessionLabel_.text(); }
    const QString& memoryAllocation() const { return memoryAllocation_.text(); }

    void setNumberOfCopies(std::int64_t copies) { numberOfCopies_ = IntegerString(copies); }
    void setPrintPriority(const QString& priority) { printPriority_ = priority; }
    void setMediumType(const QString& medium) { mediumType_ = medium; }
    void setFilmSessionLabel(const QString& label) { filmSessionLabel_ = label; }

private:
    std::vector<FilmBox> filmBoxes_;
    IntegerString numberOfCopies_{1};
    CodeText printPriority_;
    CodeText mediumType_;
    CodeText filmDestination_;
    LabelText filmSessionLabel_;
    IntegerString memoryAllocation_;
};

} // namespace viewer
