#pragma once

#include <QString>
#include <QStringList>

#include <array>

// What the pupil must see, typed in from the requirement rather than read
// from the program's own tables, so that a slip in those tables shows.
namespace Expected {

using namespace Qt::Literals::StringLiterals;

inline const QString crlf = u"\r\n"_s;

inline const QStringList kinds = {
    u"варикап "_s, u"диод на Шотки "_s, u"изправителен диод"_s, u"лазерен диод"_s, u"светодиод "_s,
    u"симистор "_s, u"тиристор"_s, u"тунелен диод "_s, u"фотодиод "_s, u"ценеров диод "_s,
};

// Each definition followed by its answer tail; the sorted key list keeps this order.
inline const QStringList keyRows = {
    u"в който активната среда е полупроводник -04"_s,
    u"за комутиране/регулиране на високо напрежение и ток -06"_s,
    u"за превключвател при високо напрежение/мощност -07"_s,
    u"запушеният p-n преход се отпушва при облъчване със светлина -09"_s,
    u"излъчва светлина при право свързване -05"_s,
    u"използва се за променлив кондензатор -01"_s,
    u"имат p-n преход с малка ширина -08"_s,
    u"обратим пробив на p-n преход., за стабилизиране на напрежението.-10"_s,
    u"пропуска ток само в едната посока (вентилен ефект) -03"_s,
    u"с по-голямо бързодействие от обикновените диоди -02"_s,
};

inline const QString placeholder = u"Тук няма нищо"_s;

inline const QStringList definitions = {
    u"в който активната среда е полупроводник"_s,
    u"за комутиране/регулиране на високо напрежение и ток"_s,
    u"за превключвател при високо напрежение/мощност"_s,
    u"запушеният p-n преход се отпушва при облъчване със светлина"_s,
    u"излъчва светлина при право свързване"_s,
    u"използва се за променлив кондензатор"_s,
    u"имат p-n преход с малка ширина"_s,
    u"обратим пробив на p-n преход., за стабилизиране на напрежението"_s,
    u"пропуска ток само в едната посока (вентилен ефект)"_s,
    u"с по-голямо бързодействие от обикновените диоди"_s,
};

// The picture of kind number k, at position k - 1: for the light-emitting
// diode (5) the arrows point away, for the photodiode (9) they point in.
// Each at 1x; NAME@2x.png and NAME@3x.png lie beside it.
inline const QStringList pictures = {
    u":/pictures/varicap.png"_s,   u":/pictures/schottky.png"_s, u":/pictures/rectifier.png"_s,
    u":/pictures/laser.png"_s,     u":/pictures/led.png"_s,      u":/pictures/triac.png"_s,
    u":/pictures/thyristor.png"_s, u":/pictures/tunnel.png"_s,   u":/pictures/photodiode.png"_s,
    u":/pictures/zener.png"_s,
};
// The hand-drawn pixel art of the window's icon.
inline const QString icon = u":/icon/hamburger.xpm"_s;

// The definition row that belongs to each kind row.
inline constexpr std::array<int, 10> definitionOfKind = {5, 9, 8, 0, 4, 1, 2, 6, 3, 7};

inline const QString assignment =
    u"Да се състави проект, чрез който се осъществява междупредметна връзка Физика и Информатика.\r\n"
    u"Създаденият проект да илюстрира работа на съвкупност от списъчни полета.\r\n"
    u"Проектът да показва название, определение и стилизирано изображение на няколко вида (>5) диоди.\r\n"
    u"Проектът да дава възможност за проверка правилността на направения избор.\r\n"_s;
inline const QString quotation =
    u"Неприятното в това да си първият, направил нещо по правилния начин, е, че никой не оценява колко трудно е било. \r\n"_s;
inline const QString incomplete = u"Непълен избор!\r\n"_s;
inline const QString wrong = u"Грешен избор!!!\r\n"_s;
inline const QString prompt = u"Направете своя избор!\r\n"_s;

inline QString rightAnswer(int kind)
{
    return u"Название: "_s + kinds[kind] + crlf + u"Определение: "_s + definitions[definitionOfKind[kind]] + crlf
         + u"Верен избор"_s + crlf;
}

} // namespace Expected
