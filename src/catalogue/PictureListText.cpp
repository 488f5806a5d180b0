#include "PictureListText.h"

#include <algorithm>

namespace glimmora {
namespace {

const QChar quote = u'"';

bool isBlank(QChar character) { return character == u' ' || character == u'\t'; }

bool isLineEnd(QChar character) { return character == u'\r' || character == u'\n'; }

bool isSeparator(QChar character)
{
    return character == u',' || character == u';' || character == u'=' || isLineEnd(character);
}

class PictureListParser {
public:
    explicit PictureListParser(QStringView text) : text_(text) { }

    QList<PictureListLine> lines()
    {
        QList<PictureListLine> lines;
        while (skipBlanksAndLineEnds()) {
            PictureListLine line;
            const bool lineEnded = readName(line.name);
            if (line.name.isEmpty()) {
                // Nothing to attach a comment to.
                if (!lineEnded)
                    skipRestOfLine();
                continue;
            }
            // A name that ends its line has no comment; the next line is a name of its own.
            if (!lineEnded)
                line.comment = readComment();
            lines.append(line);
        }
        return lines;
    }

private:
    bool atEnd() const { return position_ >= text_.size(); }
    QChar current() const { return text_[position_]; }

    // Returns whether any text is left.
    bool skipBlanksAndLineEnds()
    {
        while (!atEnd() && (isBlank(current()) || isLineEnd(current())))
            ++position_;
        return !atEnd();
    }

    void skipRestOfLine()
    {
        while (!atEnd() && !isLineEnd(current()))
            ++position_;
    }

    // Consumes up to and including the next separator; returns whether it ended the line.
    bool passSeparator()
    {
        while (!atEnd() && !isSeparator(current()))
            ++position_;
        if (atEnd())
            return true;
        return isLineEnd(text_[position_++]);
    }

    // Reads a name and passes the separator after it; returns whether that ended the line, in
    // which case the name has no comment.
    bool readName(QString& name)
    {
        if (current() == quote) {
            ++position_;
            name = readQuoted(false);
            return passSeparator();
        }
        const qsizetype start = position_;
        while (!atEnd() && !isSeparator(current()))
            ++position_;
        name = text_.sliced(start, position_ - start).toString();
        return passSeparator();
    }

    QString readComment()
    {
        while (!atEnd() && isBlank(current()))
            ++position_;
        if (atEnd())
            return {};
        if (current() == quote) {
            ++position_;
            return readQuoted(true);
        }
        const qsizetype start = position_;
        skipRestOfLine();
        return text_.sliced(start, position_ - start).toString();
    }

    // The text after an opening quote up to the closing one, with two quotes in a row read as
    // one; the position moves past the closing quote (or the line end that cut it short).
    QString readQuoted(bool stopAtLineEnd)
    {
        QString quoted;
        while (!atEnd()) {
            const QChar character = text_[position_++];
            if (stopAtLineEnd && isLineEnd(character))
                break;
            if (character != quote) {
                quoted.append(character);
                continue;
            }
            if (atEnd() || current() != quote)
                break;
            quoted.append(quote);
            ++position_;
        }
        return quoted;
    }

    QStringView text_;
    qsizetype position_ = 0;
};

bool needsQuotes(const QString& field)
{
    // Reading skips blanks in front of a name or comment.
    if (!field.isEmpty() && isBlank(field.front()))
        return true;
    return std::any_of(field.cbegin(), field.cend(), [](QChar character) {
        return character == quote || isSeparator(character);
    });
}

QString fieldText(const QString& field)
{
    if (!needsQuotes(field))
        return field;
    QString quoted = field;
    quoted.replace(quote, QStringLiteral("\"\""));
    return quote + quoted + quote;
}

QString oneLine(QString text)
{
    for (QChar& character : text) {
        if (isLineEnd(character))
            character = u' ';
    }
    return text;
}

} // namespace

QList<PictureListLine> parsePictureListText(const QString& text)
{
    return PictureListParser(text).lines();
}

QString pictureListLine(const QString& path, const QString& comment)
{
    QString line = fieldText(path);
    if (!comment.isEmpty())
        line += u',' + fieldText(oneLine(comment));
    return line + QStringLiteral("\r\n");
}

} // namespace glimmora
