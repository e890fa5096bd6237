#pragma once
// Products that may no longer be saved or quoted: tunnel shutters of the Zobu
// range (extraction conduits), the LT 514 and LH 514 roof outlets and the
// Brodimexa openings (air-supply conduits). Each check lists the conduits
// that still hold such a product; the project page runs them, in the order
// A, C, B, before leaving, replacing, saving or quoting a study.
#include <QString>
#include <QStringList>

class TBatimentTmx;

enum class TControleRetire {
    A, // Zobu tunnel shutters in extraction conduits
    B, // LT 514 / LH 514 roof outlets in air-supply conduits (one line per floor)
    C, // Brodimexa openings in air-supply conduits
};

// The order in which the page runs them.
inline constexpr TControleRetire kOrdreControlesRetires[] = {TControleRetire::A, TControleRetire::C,
                                                             TControleRetire::B};

// Names of the conduits the check finds, in study order (and floor order for
// check B, which names a conduit once per matching floor). Empty without a
// study or without conduits.
QStringList ConduitsProduitsRetires(const TBatimentTmx *etude, TControleRetire controle);

// The check's title line.
QString TitreProduitsRetires(TControleRetire controle);

// The message listing the conduits: the title, then "\n\r- " and each name;
// with question, two more line breaks and the question whether to close
// without saving. Every "\n\r" is a line feed followed by a carriage return.
QString MessageProduitsRetires(TControleRetire controle, const QStringList &conduits, bool question);

// What every check finds, in the page's order, each conduit once with the
// floors (their marks, or their numbers) that hold the product: one paragraph
// per check, its title then "- <conduit> : niveau(x) « … »" lines. Empty when
// the study holds no withdrawn product.
QString ListeProduitsRetires(const TBatimentTmx *etude);

// The study's save refused: what was not saved, the list above, and how to
// replace the products. Empty when nothing stops the save.
QString MessageEnregistrementRefuse(const TBatimentTmx *etude);

// The one question asked before the study is dropped unsaved (leaving it,
// starting a new one or opening another): the list above and "Voulez-vous
// tout de même fermer ce projet sans sauvegarder ?". Empty when the study
// holds no withdrawn product.
QString QuestionProduitsRetires(const TBatimentTmx *etude);
