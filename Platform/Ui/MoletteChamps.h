#pragma once
// The mouse wheel scrolls what lies under the pointer. A field that steps
// its value by the wheel (a spin box, a date field, a drop-down list, a
// slider) takes the wheel's turns only while it has the keyboard focus, the
// field the user is typing in; over any other such field the turns go on to
// what holds it (the list or the scroll area of its page or dialog) as if
// the field were not there, and they never give it the focus. Turning the
// wheel to scroll a page thus changes no value the user did not set out to
// change.
namespace Platform {

// Puts this rule in force for the whole application: installed once however
// often asked, on the main thread, after the application object and before
// the windows that hold such fields are made.
void installerMoletteChamps();

} // namespace Platform
