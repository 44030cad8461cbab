#include "diodecatalogue.h"

#include "catalogue.h"
#include "linebreak.h"

#include <array>
#include <string_view>

namespace {

using Text = std::u16string_view;

// In this order; seven rows end in a blank that is part of the name.
constexpr std::array<Text, 10> kindRows = {
    u"варикап ",
    u"диод на Шотки ",
    u"изправителен диод",
    u"лазерен диод",
    u"светодиод ",
    u"симистор ",
    u"тиристор",
    u"тунелен диод ",
    u"фотодиод ",
    u"ценеров диод ",
};

// A definition followed by its answer tail: the last two characters are the
// kind number. "p-n" is written with Latin letters.
constexpr std::array<Text, 10> keyRows = {
    u"в който активната среда е полупроводник -04",
    u"за комутиране/регулиране на високо напрежение и ток -06",
    u"за превключвател при високо напрежение/мощност -07",
    u"запушеният p-n преход се отпушва при облъчване със светлина -09",
    u"излъчва светлина при право свързване -05",
    u"използва се за променлив кондензатор -01",
    u"имат p-n преход с малка ширина -08",
    u"обратим пробив на p-n преход., за стабилизиране на напрежението.-10",
    u"пропуска ток само в едната посока (вентилен ефект) -03",
    u"с по-голямо бързодействие от обикновените диоди -02",
};

constexpr Text placeholderRow = u"Тук няма нищо";

constexpr std::array<Text, 4> assignmentLines = {
    u"Да се състави проект, чрез който се осъществява междупредметна връзка Физика и Информатика.",
    u"Създаденият проект да илюстрира работа на съвкупност от списъчни полета.",
    u"Проектът да показва название, определение и стилизирано изображение на няколко вида (>5) диоди.",
    u"Проектът да дава възможност за проверка правилността на направения избор.",
};

constexpr Text quotation =
    u"Неприятното в това да си първият, направил нещо по правилния начин, е, че никой не оценява колко трудно е било. \r\n";

// Kind number k shows the picture at position k - 1. Each is stored at 1x;
// NAME@2x.png and NAME@3x.png beside it serve denser screens.
constexpr std::array<Text, 10> picturePaths = {
    u":/pictures/varicap.png",
    u":/pictures/schottky.png",
    u":/pictures/rectifier.png",
    u":/pictures/laser.png",
    u":/pictures/led.png",
    u":/pictures/triac.png",
    u":/pictures/thyristor.png",
    u":/pictures/tunnel.png",
    u":/pictures/photodiode.png",
    u":/pictures/zener.png",
};

QString toQString(Text text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

template <std::size_t N>
QStringList toQStringList(const std::array<Text, N> &texts)
{
    QStringList list;
    for (const Text text : texts)
        list.append(toQString(text));
    return list;
}

} // namespace

Catalogue diodeCatalogue()
{
    QString assignment;
    for (const Text line : assignmentLines)
        assignment += toQString(line) + lineBreak;

    return Catalogue{
        toQStringList(kindRows),
        toQStringList(keyRows),
        toQString(placeholderRow),
        assignment,
        toQString(quotation),
        toQStringList(picturePaths),
    };
}
