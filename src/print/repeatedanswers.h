// Prompts that give a job run again the answers its first run was given: the preview draws
// pages again by running its job from the start, and the user is not asked twice.
#pragma once

#include "common/prompts.h"

#include <QList>
#include <QStringList>
#include <variant>

namespace vx {

class RepeatedAnswers : public Prompts
{
public:
    explicit RepeatedAnswers(Prompts &asking) : m_asking(asking) {}

    // Recording (the first run): every question goes to the user and its answer is kept.
    // Repeating: a message or input box asked before, in the same words, gets the answer it
    // got then without showing; anything else still goes to the user.
    void repeat() { m_mode = Mode::Repeating; }
    // Nothing more is shown at all: the run ends unseen, to start again.
    void silence() { m_mode = Mode::Silent; }
    // The texts of the messages and input boxes shown so far, in order.
    QStringList askedTexts() const;

    Answer message(const QString &text, const QString &title = {}, Buttons buttons = Buttons::Ok,
                   Icon icon = Icon::None) override;
    std::optional<QString> input(const QString &prompt, const QString &title = {},
                                 const QString &defaultText = {}) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;
    std::optional<quint32> chooseColor(quint32 initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    bool printSetup(QPrinter *printer) override;
    void beep() override;

private:
    enum class Mode { Recording, Repeating, Silent };
    struct Asked
    {
        QString text;
        std::variant<Answer, std::optional<QString>> answer;
        bool used = false;
    };
    Asked *askedBefore(const QString &text, bool input);

    Prompts &m_asking;
    Mode m_mode = Mode::Recording;
    QList<Asked> m_asked;
};

} // namespace vx
