#pragma once

#include <QString>

#include <cstdint>

namespace viewer {

/// A text attribute of a film, which keeps at most `size` - 1 characters. It is "x" until it is set.
template <int size>
class BoundedText {
public:
    BoundedText& operator=(const QString& text) {
        text_ = text.left(size - 1);
        return *this;
    }

    const QString& text() const { return text_; }

private:
    QString text_ = "x";
};

using CodeText = BoundedText<16>;
using LabelText = BoundedText<64>;
using LongText = BoundedText<1024>;

/// A positive number as decimal text with a leading "+", or no text at all.
class IntegerString {
public:
    IntegerString() = default;
    explicit IntegerString(std::int64_t value) : text_("+" + QString::number(value)) {}

    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace viewer
