/*
 * Builds a hidden dialog of read-only fields and combo boxes, filled from the engine's constants
 * and lists, which other code reads by object name. The constructor records itself in g_instance,
 * frm_carac_col hands that pointer to FormeALaDemande, and ListeAccessoire finds one accessory
 * list among the dialog's children.
 */
#include "DesignDialogs/Forms/FrmCaracCol.h"

#include "DesignDialogs/Engine/CaracCol/CaracCol.h"
#include "StudyModel/Forms/Principale.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {
// Set at the end of the constructor; frm_carac_col passes it to FormeALaDemande.
Tfrm_carac_col *g_instance = nullptr;
}

Tfrm_carac_col *frm_carac_col() { return FormeALaDemande(g_instance); }

Tfrm_carac_col::Tfrm_carac_col(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_carac_col"));
    setWindowTitle(QStringLiteral("Caractéristique de la colonne d Extraction"));
    auto *f = new QFormLayout(this);
    // Each field is read-only and named so that it can be found by name; its text is the engine's
    // value, never typed.
    auto champ = [this, f](const char *nom, const QString &legende, const QString &texte) {
        auto *e = new QLineEdit(texte, this);
        e->setObjectName(QString::fromLatin1(nom));
        e->setReadOnly(true);
        f->addRow(legende, e);
    };
    champ("Edit1", QStringLiteral("Epaisseur conduit (mm): "), kEpaisseurConduitCarac);
    champ("ep_manchon", QStringLiteral("Profondeur du manchon (mm) :"), kProfondeurManchonCarac);
    champ("ed_haut", QStringLiteral("Hauteur (m) :"), QStringLiteral("2700"));
    champ("Edit2", QStringLiteral("Epaisseur volet (mm) : "), kEpaisseurVoletCarac);
    champ("ed_pdc_couloir", QStringLiteral("PDC Couloir (Pa) : "), kPdcCouloirCarac);
    champ("ed_taux_fuite", QStringLiteral("Taux de fuite : "), kTauxFuiteCarac);
    auto *materiau = new QComboBox(this);
    materiau->setObjectName(QStringLiteral("AdvComboBox1"));
    materiau->addItems(kMateriauxConduit);
    f->addRow(QStringLiteral("Matériau :"), materiau);
    // One list per name given by NomsListesAccessoires; the name without its first two characters
    // is the code given to the free ::ListeAccessoire (the leading :: avoids the member of the
    // same name), and the full name is the row's label.
    for (const QString &nom : NomsListesAccessoires()) {
        auto *liste = new QComboBox(this);
        liste->setObjectName(nom);
        liste->addItems(::ListeAccessoire(nom.mid(2)));
        f->addRow(nom, liste);
    }
    // The three RAL lists are children of the dialog but are not in the form layout and stay
    // hidden; group 1 to 3 takes ral[0] to ral[2].
    const char *const ral[] = {"L_ral1", "l_ral2", "L_ral4"};
    for (int groupe = 1; groupe <= 3; ++groupe) {
        auto *liste = new QComboBox(this);
        liste->setObjectName(QString::fromLatin1(ral[groupe - 1]));
        liste->addItems(ListeRal(groupe));
        liste->setVisible(false);
    }
    g_instance = this;
}

QComboBox *Tfrm_carac_col::ListeAccessoire(const QString &codeAccessoire) const
{
    // A linear search over every combo child, including the material and RAL lists; the first name
    // equal to "L_" + code without letter case wins, so code "RAL1" finds "L_ral1".
    for (QComboBox *c : findChildren<QComboBox *>())
        if (c->objectName().compare(QStringLiteral("L_") + codeAccessoire, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}
