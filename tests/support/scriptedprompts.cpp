// Prompts for tests: answers given in advance, in turn.
#include "support/scriptedprompts.h"

#include <QTest>

namespace vx::test {

namespace {
// Plays the user's part in tests. The answer methods queue replies in m_answers; each prompt first
// records its request in asked, then takes the front reply through next(), in the order the
// prompts come up. One queue serves every kind of prompt, so replies must be queued in the order
// the code under test asks. Fonts and contacts wait in queues of their own, with a marker in
// m_answers holding their turn.
const QVariant Cancelled; // an invalid variant answers "cancel"
}

void ScriptedPrompts::answerText(const std::optional<QString> &text)
{
    // An empty string still makes a valid variant, so it answers with empty text; only an unset
    // optional cancels.
    m_answers.push_back(text ? QVariant(*text) : Cancelled);
}

void ScriptedPrompts::answerColor(const std::optional<quint32> &color)
{
    m_answers.push_back(color ? QVariant(uint(*color)) : Cancelled);
}

void ScriptedPrompts::answerFont(const std::optional<FontChoice> &font)
{
    if (font) {
        // Font and marker go in together, so that chooseFont() finds the font when it reaches the
        // marker. A cancel adds nothing to m_fonts.
        m_fonts.push_back(*font);
        m_answers.push_back(QVariant(true));
    } else {
        m_answers.push_back(Cancelled);
    }
}

void ScriptedPrompts::answerContact(const std::optional<ContactParts> &contact)
{
    if (contact) {
        m_contacts.push_back(*contact);
        m_answers.push_back(QStringLiteral("contact"));
    } else {
        m_answers.push_back(Cancelled);
    }
}

std::optional<ContactParts> ScriptedPrompts::editContact(const ContactParts &initial)
{
    asked.append({QStringLiteral("contact"), {}, {}, Buttons::Ok, Icon::None, {}});
    contactsShown.append(initial);
    // next() runs first, so a reply of another kind is used up too, and the dialog then counts as
    // cancelled.
    if (next("contact") != QStringLiteral("contact") || m_contacts.empty())
        return std::nullopt;
    const ContactParts answer = m_contacts.front();
    m_contacts.pop_front();
    return answer;
}

QVariant ScriptedPrompts::next(const char *kind)
{
    if (m_answers.empty()) {
        // Running out of replies warns and cancels, so the test goes on instead of waiting for a
        // user.
        qWarning("ScriptedPrompts: no answer queued for a %s prompt; cancelling", kind);
        return Cancelled;
    }
    // Copied before pop_front() destroys the queued element.
    QVariant v = m_answers.front();
    m_answers.pop_front();
    return v;
}

Prompts::Answer ScriptedPrompts::message(const QString &text, const QString &title,
                                         Buttons buttons, Icon icon)
{
    asked.append({QStringLiteral("message"), text, effectiveTitle(title), buttons, icon, {}});
    // Returns before next(), so a reply queued for an OK-only message would go to the following
    // prompt instead.
    if (buttons == Buttons::Ok)
        return Answer::Ok; // a plain notice needs no scripted answer
    const QVariant v = next("message");
    // answer() stored the enum as an int; this turns it back.
    return v.isValid() ? Answer(v.toInt()) : Answer::Cancel;
}

std::optional<QString> ScriptedPrompts::input(const QString &prompt, const QString &title,
                                              const QString &)
{
    asked.append({QStringLiteral("input"), prompt, effectiveTitle(title), Buttons::OkCancel,
                  Icon::None, {}});
    const QVariant v = next("input");
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<QString> ScriptedPrompts::openFile(const FileRequest &request)
{
    asked.append({QStringLiteral("open"), request.filter, request.title, Buttons::OkCancel,
                  Icon::None, request});
    const QVariant v = next("open");
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<QString> ScriptedPrompts::saveFile(const FileRequest &request)
{
    asked.append({QStringLiteral("save"), request.filter, request.title, Buttons::OkCancel,
                  Icon::None, request});
    const QVariant v = next("save");
    return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<quint32> ScriptedPrompts::chooseColor(quint32)
{
    asked.append({QStringLiteral("color"), {}, {}, Buttons::OkCancel, Icon::None, {}});
    const QVariant v = next("color");
    return v.isValid() ? std::optional<quint32>(v.toUInt()) : std::nullopt;
}

std::optional<Prompts::FontChoice> ScriptedPrompts::chooseFont(const FontChoice &initial)
{
    asked.append({QStringLiteral("font"), {}, {}, Buttons::OkCancel, Icon::None, {}});
    fontsShown.append(initial);
    const QVariant v = next("font");
    // Text is the mark of answerFontAsShown(): the preset comes back and m_fonts stays untouched.
    if (v.typeId() == QMetaType::QString)
        return initial;
    if (!v.isValid() || m_fonts.empty())
        return std::nullopt;
    FontChoice f = m_fonts.front();
    m_fonts.pop_front();
    return f;
}

bool ScriptedPrompts::printSetup(QPrinter *)
{
    asked.append({QStringLiteral("print"), {}, {}, Buttons::OkCancel, Icon::None, {}});
    const QVariant v = next("print");
    return v.isValid() && v.toBool();
}

} // namespace vx::test
