#pragma once
// Messages to the user from code that does not know about windows. The engine
// reports through these calls; the windowed program installs a handler that
// shows a modal message box, tests install one that records the texts.
#include <QString>

#include <functional>

namespace Platform {

enum class MessageKind { Information, Warning, Error, Question, QuestionOuiNon };

// Answer of a question (Yes/No/Cancel boxes).
enum class Answer { Ok, Yes, No, Cancel };

using MessageHandler = std::function<Answer(MessageKind, const QString &title, const QString &text)>;

// Installs the handler; returns the previous one. Without a handler, messages
// are written to the standard error stream and questions answer Cancel (No
// for a Yes/No question).
MessageHandler setMessageHandler(MessageHandler handler);

// Runs before every message, whoever shows it: a window that would hide the
// message (the splash, which stays on top) gets out of the way first.
// Returns the previous one.
std::function<void()> setAvantMessage(std::function<void()> avant);

// Error box with an OK button.
void afficherErreur(const QString &text);
void afficherInformation(const QString &text);
void afficherAvertissement(const QString &text);
// Warning whose details (a list too long for the box itself) go into the
// box's detailed text, shown on request, so that the box fits the screen.
void afficherAvertissement(const QString &text, const QString &details);
// While a message is being shown: the details given with it (empty for a
// message without details). Handlers that show boxes put them in the box.
QString detailsDuMessage();
// Yes/No/Cancel question.
Answer poserQuestion(const QString &title, const QString &text);
// Yes/No question (No when the box is closed otherwise).
Answer poserQuestionOuiNon(const QString &title, const QString &text);
// The same with details (a list too long for the box), shown on request.
Answer poserQuestionOuiNon(const QString &title, const QString &text, const QString &details);

} // namespace Platform
