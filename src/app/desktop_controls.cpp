/*
 * Gives the engine a help text that follows the player's language and points to it once with a
 * short note. The note depends on a flag in the plain store, so the stores must be open before
 * this runs, while the help text is set at each call.
 */
#include "app/desktop_controls.h"

#include "core/stores.h"
#include "localization/multilingualism_ctr.h"

namespace app {

namespace {

constexpr float kNoteSeconds = 6;
const char* kToldKey = "controls_told";  // plain store: 1 once the first-start line has been shown

const char* kHelpEnglish =
    "Controls\n\n"
    "Mouse: one finger (click, hold, drag)\n"
    "Right button: a second finger held still\n"
    "Shift + drag: spread or pinch two fingers\n"
    "Ctrl + drag: two fingers moving together\n"
    "Arrow keys: tilt the phone\n"
    "U: turn the phone upside down\n"
    "S: shake the phone\n"
    "Mouse wheel: scroll the level list\n"
    "Keyboard: type an answer\n"
    "Enter: check the answer\n"
    "Escape: Back\n"
    "F1: show or hide this help";

const char* kHelpSpanish =
    "Controles\n\n"
    "Ratón: un dedo (clic, mantener, arrastrar)\n"
    "Botón derecho: un segundo dedo fijo\n"
    "Mayús + arrastrar: separar o juntar dos dedos\n"
    "Ctrl + arrastrar: dos dedos que se mueven juntos\n"
    "Flechas: inclinar el móvil\n"
    "U: poner el móvil boca abajo\n"
    "S: agitar el móvil\n"
    "Rueda del ratón: mover la lista de niveles\n"
    "Teclado: escribir una respuesta\n"
    "Intro: comprobar la respuesta\n"
    "Escape: atrás\n"
    "F1: mostrar u ocultar esta ayuda";

}  // namespace

void introduceDesktopControls(engine::App& app) {
  // The language is looked up when the engine asks for the text, not here, so a later change of
  // language shows in the help.
  app.setHelpText([] { return std::string(localization::isSpanish() ? kHelpSpanish : kHelpEnglish); });
  // Only the note is skipped on later starts, so the help text must be set above this return.
  if (core::plainStore().getInt(kToldKey, 0) == 1) return;
  core::plainStore().setInt(kToldKey, 1);
  app.showNote(localization::isSpanish() ? "Pulsa F1 para ver los controles." : "Press F1 to see the controls.", kNoteSeconds);
}

}  // namespace app
