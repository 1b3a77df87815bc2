// Every message box, question, input box and common dialog goes through this interface,
// so commands can be driven by a script in tests and by plain text in batch runs.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

namespace vx {
struct ContactParts;
}

namespace vx {

// The application's title, shown by message boxes that have none of their own.
inline QString applicationTitle() { return QStringLiteral("Vellumix"); }

class Prompts
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    // SaveDiscardCancel guards unsaved work: Save is the default, so Return keeps it.
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, SaveDiscardCancel };
    enum class Answer { Ok, Cancel, Yes, No, Retry, Save, Discard };

    struct FileRequest
    {
        QString title;
        // Filters as the classic dialogs write them: "Forms (*.frm)|*.frm", pairs of
        // description and pattern separated by "|".
        QString filter;
        QString folder;
        QString fileName;
    };

    struct FontChoice
    {
        QString family;
        double pointSize = 8.25;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        quint32 color = 0; // 0x00BBGGRR
    };

    virtual ~Prompts() = default;

    // A message box. An empty title shows the application's title.
    virtual Answer message(const QString &text, const QString &title = {},
                           Buttons buttons = Buttons::Ok, Icon icon = Icon::None) = 0;
    // An input box; nothing when cancelled.
    virtual std::optional<QString> input(const QString &prompt, const QString &title = {},
                                         const QString &defaultText = {}) = 0;
    // File dialogs; nothing when cancelled.
    virtual std::optional<QString> openFile(const FileRequest &request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest &request) = 0;
    // Colour dialog starting from the given 0x00BBGGRR colour; nothing when cancelled.
    virtual std::optional<quint32> chooseColor(quint32 initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial) = 0;
    // The printer dialog on the given printer; false when cancelled.
    virtual bool printSetup(QPrinter *printer) = 0;
    // The system beep.
    virtual void beep() = 0;
    // The contact card of a QR code, part by part; nothing when cancelled. Prompts that
    // cannot show it cancel.
    virtual std::optional<ContactParts> editContact(const ContactParts &initial);

    // The title a box shows: its own, or the application's.
    static QString effectiveTitle(const QString &title);
    // The dialog filter in Qt's notation ("Forms (*.frm)").
    static QString qtFilter(const QString &classicFilter);
};

} // namespace vx
