#pragma once
// Internet-connection state of the computer.
namespace Platform {

// True unless the system reports that the computer is offline (an unknown
// state counts as connected).
bool estConnecteInternet();

} // namespace Platform
