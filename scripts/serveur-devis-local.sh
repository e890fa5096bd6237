#!/bin/bash
# Starts the local stand-in of the application server (HTTPS on 127.0.0.1,
# test certificate of tests/data/silencieux) to try the quote road by hand:
#   scripts/serveur-devis-local.sh [port]          (default port 8443)
# Then, in the program's "PreferenceUtilisateur.dat", the section below makes
# the quote form call it; the form asks for the password printed here (a
# throw-away one, made for this run) and keeps it in the desktop's secret store.
#   [ServeurKelvoCloud]
#   Protocole=https
#   Hote=127.0.0.1
#   Port=8443
#   Autorite=<worktree>/tests/data/silencieux/ca.pem
# Open a sample study, "Devis", then "Générer le devis" (the printed quote
# opens in the PDF viewer) or "Générer le devis pour Bemtrask" (a CSV saved
# where you choose). Each request is listed on this terminal. Ctrl+C stops.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
port="${1:-8443}"
cmake --build "$racine/build" -j3 --target ServeurDevisLocal >/dev/null
programme="$(find "$racine/build" -type f -name ServeurDevisLocal -perm -u+x | head -n 1)"
TMX_MDP_SERVEUR_DEVIS="$(head -c 18 /dev/urandom | base64 | tr -d '/+=')"
export TMX_MDP_SERVEUR_DEVIS
echo "Autorité à indiquer (Autorite=) : $racine/tests/data/silencieux/ca.pem"
echo "Mot de passe de cette séance (à taper dans le programme) : $TMX_MDP_SERVEUR_DEVIS"
exec "$programme" --port "$port"
