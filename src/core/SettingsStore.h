#pragma once

#include "Outcome.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <climits>
#include <functional>

namespace glimmora {

// Where the program lives and where its own files go.
struct ProgramFolders {
    QString programFile;
    QString programFolder;   // ends with "/"
    QString personalFolder;  // ends with "/"
    bool programFolderReadOnly = false;

    // The folders of the running program: the personal folder is $XDG_CONFIG_HOME/glimmora/
    // (created when missing); when it cannot be written, or the program runs from a read-only
    // folder, the program folder takes its place.
    static ProgramFolders detect(const QString& programFile);
};

// All persistent options of the program as named values of four independent kinds (text,
// whole number, boolean, binary). Every reader passes the default; a value equal to its default
// is not stored. Read from "glimmora.xml" in the personal folder at start and written back
// during the run and at its end, unless the settings came from a file named on the command line.
class SettingsStore {
public:
    enum class Validate { No, Yes };

    explicit SettingsStore(ProgramFolders folders);

    // Boolean values. Reading an absent key stores the default.
    bool getBool(const QString& key, bool defaultValue);
    void setBool(const QString& key, bool value, bool defaultValue);

    // Whole numbers. Reading an absent key stores the default (unvalidated).
    int getInt(const QString& key, int defaultValue, Validate validate = Validate::No);
    void setInt(const QString& key, int value, int defaultValue, Validate validate = Validate::No);

    // Texts. Reading never stores anything.
    QString getText(const QString& key, const QString& defaultValue = {},
                     Validate validate = Validate::No) const;
    void setText(const QString& key, const QString& value, const QString& defaultValue = {},
                 Validate validate = Validate::No);

    // A single-bit option (1, 2, 4, ...) kept as the index of its bit.
    quint64 getBits(const QString& key, quint64 defaultBit);
    void setBits(const QString& key, quint64 mask, quint64 defaultBit);

    // Binary blocks; absent keys give an empty block.
    QByteArray getBinary(const QString& key) const;
    void setBinary(const QString& key, const QByteArray& bytes);

    // A list of texts kept as one text, each item followed by the separator.
    QStringList getList(const QString& key, QChar separator, bool keepEmpty = false) const;
    void setList(const QString& key, const QStringList& items, QChar separator,
                 bool keepEmpty = false);

    // The validation rules of the keys that have them; other keys pass unchanged.
    int validateInt(const QString& key, int value) const;
    QString validateText(const QString& key, const QString& value) const;

    // Some limits depend on the screen; until it is known they are open-ended.
    void setScreenWidth(int width) { screenWidth_ = width; }

    const QString& personalFolder() const { return folders_.personalFolder; }
    const QString& programFolder() const { return folders_.programFolder; }
    const QString& programFile() const { return folders_.programFile; }
    bool runsFromReadOnlyFolder() const { return folders_.programFolderReadOnly; }

    // Option -b: settings and list files live in this folder instead.
    void setPersonalFolder(const QString& folder);
    bool personalFolderGiven() const { return personalFolderGiven_; }

    QString settingsFilePath() const;

    // Reads the settings file of the personal folder. On 31 October the seasonal colours are
    // put in place (and taken back by write()).
    void read(const QDate& today = QDate::currentDate());
    // Option -x: reads the given file instead and never writes anything back.
    void readFrom(const QString& file, const QDate& today = QDate::currentDate());
    bool settingsFileGiven() const { return settingsFileGiven_; }

    // Writes the settings file; does nothing (successfully) when the settings came from -x. The
    // file holds the user's own colours, also while the seasonal ones are in use.
    Outcome write() const;

    // Hears of every change of what write() writes (reading an absent key stores its default,
    // which is one), not of the reading of the file itself.
    void setChangeListener(std::function<void()> listener);

    // The contents write() puts into the settings file.
    QString serialize() const;
    // Merges the values of a settings file's text into the store.
    void parse(const QString& fileText);

private:
    void readFile(const QString& file, const QDate& today);
    void applySeasonalColours();
    // The whole numbers as the file keeps them: the seasonal colours taken back, no backups.
    QHash<QString, int> numbersForFile() const;
    void tellChanged() const;

    ProgramFolders folders_;
    bool personalFolderGiven_ = false;
    bool settingsFileGiven_ = false;
    int screenWidth_ = INT_MAX;

    QHash<QString, QString> texts_;
    QHash<QString, int> numbers_;
    QHash<QString, bool> booleans_;
    QHash<QString, QByteArray> binaries_;
    std::function<void()> changeListener_;
};

} // namespace glimmora
