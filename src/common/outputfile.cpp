// Refusing output paths that would overwrite an input.
#include "common/outputfile.h"

#include <QDir>
#include <QFileInfo>

namespace vx {

QString outputRefusal(const QString &output, const QStringList &inputs)
{
    const QFileInfo target(output);
    // A link that leads to no file (in a loop, say) would be replaced by the output.
    if ((target.exists() && !target.isFile()) || (target.isSymLink() && !target.exists()))
        return QStringLiteral("the output %1 exists and is not a regular file")
            .arg(QDir::toNativeSeparators(output));
    // Empty when the output does not exist yet; a new file cannot be one of the existing inputs,
    // so the loop then passes over them all.
    const QString canonical = target.canonicalFilePath();
    for (const QString &input : inputs) {
        if (input.isEmpty() || canonical.isEmpty())
            continue;
        if (QFileInfo(input).canonicalFilePath() == canonical)
            return QStringLiteral("the output %1 is the input file %2; it would be overwritten")
                .arg(QDir::toNativeSeparators(output), QDir::toNativeSeparators(input));
    }
    return {};
}

QString outputRefusalMessage(const QString &output, const QStringList &inputs)
{
    QString why = outputRefusal(output, inputs);
    if (!why.isEmpty()) {
        // The reason begins in lower case so that it can follow other words; here it has to stand
        // as a sentence. The first character exists only because the text is not empty.
        why[0] = why[0].toUpper();
        why += u'.';
    }
    return why;
}

std::optional<QString> askOutputPath(Prompts &prompts, const Prompts::FileRequest &request,
                                     const QString &suffix, const QStringList &inputs)
{
    const std::optional<QString> chosen = prompts.saveFile(request);
    if (!chosen)
        return std::nullopt;
    QString path = *chosen;
    // The suffix goes on before the checks, so they judge the path that is returned: "card" with
    // suffix "pdf" is tested as "card.pdf".
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    // Refusal comes before the overwrite question, so the user cannot agree to replace an input.
    if (const QString why = outputRefusalMessage(path, inputs); !why.isEmpty()) {
        prompts.message(why, {}, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return std::nullopt;
    }
    // What exists at this point is a regular file, as outputRefusal has turned away the rest. An
    // answer other than Ok counts as cancelled.
    if (QFileInfo::exists(path) &&
        prompts.message(QStringLiteral("File already exists.  OK to overwrite?"), {},
                        Prompts::Buttons::OkCancel, Prompts::Icon::Question) != Prompts::Answer::Ok)
        return std::nullopt;
    return path;
}

} // namespace vx
