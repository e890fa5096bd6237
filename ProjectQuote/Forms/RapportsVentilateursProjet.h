#pragma once
// Registers the project page's "Les ventilateurs" commands (extraction,
// air-supply and all conduits of the current study) with the page.
void EnregistreRapportsVentilateursProjet();
