/*
 * Pushes the wait cursor onto Qt's override stack at construction and pops it at destruction.
 */
#include "Platform/Ui/CurseurAttente.h"

#include <QApplication>
#include <QCursor>

namespace Platform {

CurseurAttente::CurseurAttente() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

CurseurAttente::~CurseurAttente() { QApplication::restoreOverrideCursor(); }

} // namespace Platform
