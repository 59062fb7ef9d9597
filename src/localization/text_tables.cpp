#include "localization/text_tables.h"

namespace localization {

const std::vector<std::string>& whereTxtNames() {
  static const std::vector<std::string> names{
      "settingView", "dayGiftView", "skipView", "ADSFialView", "passView", "RateView", "exitView", "hintView",
      "changeLgView", "lv14", "lv23", "lv26", "lv61", "lv63", "lv64", "lv78", "lv81", "lv83", "lv94", "lv95",
      "lv96", "lv116", "lv118", "lv122", "lv131_140", "lv186", "lv233", "lv261", "lv272", "lv277", "lv27",
      "lv278", "lv332", "lv76"};
  return names;
}

std::vector<std::vector<std::string>> spanishTable() {
  return {
      {"AJUSTE", "Música", "Sonido", "Vibración", "  Bonus diario", "  Realimentación", "  Idioma"},
      {"BONUS DIARIO"},
      {"OMITIR", "Omitir el desafío consumirá 2 claves, omitir o no？", "MIRA UN VIDEO"},
      {"LO SIENTO", "Un video no está disponible en este momento", "OKAY"},
      {"SIGUIENTE", "1 CONSEJO"},
      {"DIVIRTIÉNDOSE", "Si es divertido, por favor califíquenos！", "Nos califica"},
      {"Estas seguro de salir？", "ANULAR", "SALIDA"},
      {"CONSEJOS", "OKAY"},
      {"Idioma", "English", "Español"},
      {"Comienzo"},
      {"¡Toca un gato sobre los textos!."},
      {"Azul", "Rojo", "Verde", "Morado", "Rosado", "Amarillo"},
      {"¡Quiere su hueso!", "Saltar"},
      {"Ver un vídeo"},
      {"Empezar", "Parar"},
      {"prev", "próximo"},
      {"New Jersey", "Nueva York", "Vamos"},
      {" tú:"},
      {"Haga clic en el menú", "siguiente"},
      {"Claro", "Okay"},
      {"Viajar por el mundo", "Delgado y rico", "Obtener más bonito"},
      {"saltar"},
      {"Enciende toda la bombilla."},
      {"escapar"},
      {"comienzo"},
      {"lucha"},
      {"nada en absoluto", "un elfo", "el sol", "una olla de oro"},
      {"entrar"},
      {"Positivo", "Negativo", "Positivo o negativo"},
      {"apagado"},
      {"Encienda  la  luz"},
      {"mira la esquina inferior derecha", "mira a la derecha", "mira detrás de la manzana", "mueve al chico"},
      {"Vamos"},
      {"¿Cuál es el número máximo de trozos en los que se puede cortar una manzana con 10 cortes?"},
  };
}

}  // namespace localization
