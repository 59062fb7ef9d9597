/*
 * Supplies the row names and the Spanish texts that views look up by whereTxt. Rows are found by
 * position alone, so both lists must keep the order of that enum, and a new row needs an entry in
 * all three and a higher kWhereTxtCount.
 */
#include "localization/text_tables.h"

namespace localization {

const std::vector<std::string>& whereTxtNames() {
  // The order is not numeric: lv27 is entry 30, between lv277 and lv278, and lv76 comes last as
  // entry 33. Sorting the names would pair them with the wrong rows.
  static const std::vector<std::string> names{
      "settingView", "dayGiftView", "skipView", "ADSFialView", "passView", "RateView", "exitView", "hintView",
      "changeLgView", "lv14", "lv23", "lv26", "lv61", "lv63", "lv64", "lv78", "lv81", "lv83", "lv94", "lv95",
      "lv96", "lv116", "lv118", "lv122", "lv131_140", "lv186", "lv233", "lv261", "lv272", "lv277", "lv27",
      "lv278", "lv332", "lv76"};
  return names;
}

std::vector<std::vector<std::string>> spanishTable() {
  // Within a row, the order must follow the view's Txts. For example, skipView is 2, so it takes
  // the third row, whose three strings go to that view's first three texts.
  return {
      {"AJUSTES", "Música", "Sonido", "Vibración", "  Regalo diario", "  Escríbenos", "  Idioma"},
      {"REGALO DIARIO"},
      {"SALTAR", "Saltar este nivel cuesta 2 pistas. ¿Lo saltas?", "VER UN VÍDEO"},
      {"LO SENTIMOS", "Ahora mismo no hay ningún vídeo disponible.", "VALE"},
      {"SIGUIENTE", "1 PISTA"},
      {"¿TE DIVIERTES?", "Si te gusta, ¡valóranos!", "Valorar"},
      {"¿Seguro que quieres salir?", "CANCELAR", "SALIR"},
      {"PISTA", "VALE"},
      {"Idioma", "English", "Español"},
      {"Empezar"},
      {"¡Toca un gato en el texto!"},
      {"Azul", "Rojo", "Verde", "Morado", "Rosa", "Amarillo"},
      {"¡Quiere su hueso!", "Saltar"},
      {"Ver un vídeo"},
      {"Empezar", "Parar"},
      {"anterior", "siguiente"},
      {"Nueva Jersey", "Nueva York", "Vamos"},
      {" tú:"},
      {"Toca el menú", "siguiente"},
      {"Borrar", "Vale"},
      {"Viajar por el mundo", "Delgado y rico", "Ser más guapo"},
      {"saltar"},
      {"Enciende todas las bombillas."},
      {"escapar"},
      {"Empezar"},
      {"luchar"},
      {"nada de nada", "un elfo", "el sol", "un caldero de oro"},
      {"entrar"},
      {"Positivo", "Negativo", "Positivo o negativo"},
      {"apagado"},
      {"Enciende la luz"},
      {"mira la esquina inferior derecha", "mira a la derecha", "mira detrás de la manzana", "mueve al chico"},
      {"Vamos"},
      {"¿Cuál es el número máximo de trozos en los que se puede cortar una manzana con 10 cortes?"},
  };
}

}  // namespace localization
