/*
 * Binds the start page's update check, internet options, documents and documentation commands, and
 * the project page's documentation and contact commands, to the forms that serve them.
 */
#include "CloudServices/Forms/CommandesMenu.h"

#include "CloudServices/Forms/FrmContact.h"
#include "CloudServices/Forms/FrmDocs.h"
#include "CloudServices/Forms/FrmDocumentation.h"
#include "CloudServices/Forms/FrmXMLMaj.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Forms/Menu.h"

#include <QPointer>


namespace {
// Shows the dialog its getter gives: the dialogs are made on their first use.
template <class D>
std::function<void()> montre(D *(*dialogue)())
{
    // The getter runs at each click, not at binding time, so a dialog is made on its first use. A
    // null dialog makes the click do nothing.
    return [dialogue] {
        if (D *d = dialogue())
            d->exec();
    };
}
} // namespace

void BrancheMenuServices(Tfrm_menu &menu)
{
    // Without an update form, neither the update check nor the internet options command is bound.
    if (TfrmXMLMaj *maj = frmXMLMaj()) {
        // The guarded pointer becomes null if the form is destroyed, so a later call does nothing.
        const QPointer<TfrmXMLMaj> p(maj);
        menu.definitVerificationMaj([p](QObject *emetteur) {
            if (p)
                p->LancerProcedureMiseAJour(emetteur);
        });
        menu.definitCommande(CommandeMenu::OptionsInternet, [p] {
            if (p)
                p->AfficherOptionsInternet();
        });
    }
    menu.definitCommande(CommandeMenu::Documents, montre(&frmDocs));
    CommandesGestionProjet().definit(CommandeGestionProjet::Documentation, montre(&frmDocs));
    menu.definitCommande(CommandeMenu::Documentation, montre(&frmDocumentation));
    CommandesGestionProjet().definit(CommandeGestionProjet::Contact, montre(&frm_contact));
}
