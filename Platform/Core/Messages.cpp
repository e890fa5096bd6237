/*
 * Sends every user message through one process-wide handler. Each message first runs the "before"
 * hook, then either the installed handler or, without one, a write to standard error with a
 * default answer. Details are held in a process-wide slot only while their message is being shown,
 * so that the handler can read them back through detailsDuMessage.
 */
#include "Platform/Core/Messages.h"

#include <cstdio>
#include <utility>

namespace Platform {
namespace {
MessageHandler &handlerSlot()
{
    static MessageHandler handler;
    return handler;
}

QString &detailsEnCours()
{
    static QString details;
    return details;
}

std::function<void()> &avantSlot()
{
    static std::function<void()> avant;
    return avant;
}

Answer envoyer(MessageKind kind, const QString &title, const QString &text)
{
    if (avantSlot()) {
        // Runs a copy, so the hook can call setAvantMessage while it runs without destroying
        // itself.
        const std::function<void()> avant = avantSlot(); // it may replace itself
        avant();
    }
    if (handlerSlot())
        return handlerSlot()(kind, title, text);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (!detailsEnCours().isEmpty())
        std::fprintf(stderr, "%s\n", detailsEnCours().toLocal8Bit().constData());
    // With no handler, a Yes/No/Cancel question answers Cancel, a Yes/No question answers No, and
    // every other kind answers Ok.
    if (kind == MessageKind::Question)
        return Answer::Cancel;
    return kind == MessageKind::QuestionOuiNon ? Answer::No : Answer::Ok;
}
} // namespace

MessageHandler setMessageHandler(MessageHandler handler)
{
    // The slot is moved out before being refilled, so the caller gets back the exact previous
    // handler and can restore it later.
    MessageHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

std::function<void()> setAvantMessage(std::function<void()> avant)
{
    return std::exchange(avantSlot(), std::move(avant));
}

void afficherErreur(const QString &text) { envoyer(MessageKind::Error, QStringLiteral("Erreur"), text); }
void afficherInformation(const QString &text) { envoyer(MessageKind::Information, QStringLiteral("Information"), text); }
void afficherAvertissement(const QString &text) { envoyer(MessageKind::Warning, QStringLiteral("Attention"), text); }

void afficherAvertissement(const QString &text, const QString &details)
{
    // The details stay readable for the handler while it runs (a box it
    // shows may run an event loop that shows another message meanwhile).
    const QString precedents = std::exchange(detailsEnCours(), details);
    envoyer(MessageKind::Warning, QStringLiteral("Attention"), text);
    detailsEnCours() = precedents;
}

QString detailsDuMessage() { return detailsEnCours(); }
Answer poserQuestion(const QString &title, const QString &text) { return envoyer(MessageKind::Question, title, text); }
Answer poserQuestionOuiNon(const QString &title, const QString &text)
{
    return envoyer(MessageKind::QuestionOuiNon, title, text);
}

Answer poserQuestionOuiNon(const QString &title, const QString &text, const QString &details)
{
    const QString precedents = std::exchange(detailsEnCours(), details);
    const Answer reponse = envoyer(MessageKind::QuestionOuiNon, title, text);
    detailsEnCours() = precedents;
    return reponse;
}

} // namespace Platform
