#include "Platform/Core/Messages.h"

#include <cstdio>

namespace Platform {
namespace {
MessageHandler &handlerSlot()
{
    static MessageHandler handler;
    return handler;
}

Answer envoyer(MessageKind kind, const QString &title, const QString &text)
{
    if (handlerSlot())
        return handlerSlot()(kind, title, text);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (kind == MessageKind::Question)
        return Answer::Cancel;
    return kind == MessageKind::QuestionOuiNon ? Answer::No : Answer::Ok;
}
} // namespace

MessageHandler setMessageHandler(MessageHandler handler)
{
    MessageHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

void afficherErreur(const QString &text) { envoyer(MessageKind::Error, QStringLiteral("Erreur"), text); }
void afficherInformation(const QString &text) { envoyer(MessageKind::Information, QStringLiteral("Information"), text); }
void afficherAvertissement(const QString &text) { envoyer(MessageKind::Warning, QStringLiteral("Attention"), text); }
Answer poserQuestion(const QString &title, const QString &text) { return envoyer(MessageKind::Question, title, text); }
Answer poserQuestionOuiNon(const QString &title, const QString &text)
{
    return envoyer(MessageKind::QuestionOuiNon, title, text);
}

} // namespace Platform
