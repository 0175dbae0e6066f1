// Takes a screenshot of every screen of the application: the real window,
// the real pages, driven through the router and the fields' own texts.
//   ekhometron_shots [--renderer=software|gpu] [--tall] OUTPUT_DIR
// The renderer is the application's default (software) unless given;
// QT_QUICK_BACKEND, when set, wins as it does for the application. Every
// screen of the list of screens is shot; --tall adds each worked example
// whole, in both widths, to hold two builds' screens against each other.
#include "app_driver.h"
#include "app_setup.h"
#include "screen_list.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

namespace {

using ekhometron::currentPage;
using ekhometron::settle;

struct Shot
{
    std::string file;
    std::string location;
    int width;
    int height;
    // Fields, by the names of the screen's table of fields, and the texts
    // typed into them before "Рассчитать"; a name starting with '@' is a
    // drop-down's object name, and its text the entry to choose. '^' opens a
    // drop-down's list and '!' a field's context menu instead, and then
    // nothing is calculated: the shot shows the popup. '~' puts the mouse
    // pointer over a button (by its object name), '_' holds it pressed there
    // and '>' gives it the keyboard's focus: the shot shows that face. '$'
    // scrolls the screen to the end of the named item, calculating nothing;
    // '%' then scrolls the named sideways view to its right end.
    // '#' right-clicks the named result near its left end for the copy menu,
    // after "Рассчитать" where fields were typed before it.
    std::vector<std::pair<const char*, const char*>> fields;
};

using Fields = std::vector<std::pair<const char*, const char*>>;

// A worked example of each screen that has one, by its route: shot beside
// the fresh screen of every screen of the list (shotsOfEveryScreen()).
const std::map<std::string_view, Fields> workedExamples = {
    {"/ekvivalentarea", {{"angle", "45"}, {"height", "2"}, {"width", "1.5"}}},
    {"/podborzarubki", {{"area", "2"}, {"@stepDropDown", "0"}, {"angle", "65"}}},
    {"/sdefekta", {{"area", "2"}, {"difference", "6"}}},
    {"/zamenasop1", {{"hNorm", "2"}, {"bNorm", "2,5"}, {"hAvail", "1.5"}, {"bAvail", "2"}}},
    {"/zamenasop2", {{"equivArea", "5"}, {"angle", "50"}, {"hAvail", "2"}, {"bAvail", "1.5"}}},
    {"/snellius", {{"alpha1", "45"}, {"v1", "3230"}, {"v2", "3130"}}},
    {"/koordinaty", {{"alpha", "65"}, {"thickness", "20"}, {"path", "60"}, {"arrow", "12"}}},
    {"/uchetglubiny",
     {{"equivArea", "5"}, {"depthNorm", "80"}, {"refArea", "3,5"}, {"depthRef", "40"}, {"attenuation", "5"}}},
    {"/blizhnyayazona", {{"diameter", "12"}, {"frequency", "2.5"}, {"velocity", "5900"}}},
    {"/zatukhanie",
     {{"thickness", "50"},
      {"firstEcho", "1"},
      {"secondEcho", "2"},
      {"gainFirst", "30"},
      {"gainSecond", "37"}}},
    {"/perekhod",
     {{"gainBlock", "32"},
      {"pathBlock", "50"},
      {"gainPart", "40"},
      {"pathPart", "60"},
      {"attenuation", "10"}}},
    {"/ard",
     {{"frequency", "2.5"},
      {"diameter", "12"},
      {"velocity", "5920"},
      {"backWall", "60"},
      {"depth", "50"},
      {"equivArea", "5"},
      {"attenuation", "0"}}},
    {"/truba", {{"alpha", "45"}, {"diameter", "200"}, {"thickness", "20"}, {"path", "35"}}},
};

const Fields& worked(std::string_view route)
{
    return workedExamples.at(route);
}

// Every screen of the list fresh, in the menu's width and a narrow one, and
// its worked example in the narrow one; with `tall`, the worked example also
// in both widths in a window tall enough for the whole screen.
std::vector<Shot> shotsOfEveryScreen(bool tall)
{
    std::vector<Shot> list;
    for (const ekhometron::ScreenEntry& screen : ekhometron::screenList) {
        const std::string name(screen.route.substr(1));
        const auto file = [&](const char* suffix) { return name + suffix; };
        list.push_back({file("-fresh-560.png"), std::string(screen.route), 560, 860, {}});
        list.push_back({file("-fresh-400.png"), std::string(screen.route), 400, 860, {}});
        const auto example = workedExamples.find(screen.route);
        if (example == workedExamples.end())
            continue;
        list.push_back({file("-worked-400x860.png"), std::string(screen.route), 400, 860, example->second});
        if (tall) {
            list.push_back({file("-worked-560.png"), std::string(screen.route), 560, 2000, example->second});
            list.push_back({file("-worked-400.png"), std::string(screen.route), 400, 2000, example->second});
        }
    }
    return list;
}

// Shots in states of their own: the menu, popups, buttons' faces, the
// pictures the README and the tests name.
const std::vector<Shot> shots = {
    {"menu.png", "/", 560, 860, {}},
    {"menu-narrow.png", "/", 400, 700, {}},
    // The further calculations, below the footer.
    {"menu-end.png", "/", 560, 860, {{"$menuButton9", ""}}},
    {"menu-narrow-end.png", "/", 400, 700, {{"$menuButton9", ""}}},
    {"ekvivalentarea.png", "/ekvivalentarea", 560, 860, worked("/ekvivalentarea")},
    {"ekvivalentarea-fresh.png", "/ekvivalentarea", 560, 860, {}},
    {"podborzarubki.png", "/podborzarubki", 560, 1000, {}},
    {"podborzarubki-worked.png", "/podborzarubki", 560, 1500, worked("/podborzarubki")},
    {"sdefekta.png", "/sdefekta", 560, 1000, worked("/sdefekta")},
    {"zamenasop1.png", "/zamenasop1", 560, 1400, worked("/zamenasop1")},
    {"zamenasop2.png", "/zamenasop2", 560, 1300, worked("/zamenasop2")},
    {"ekvivalentarea-curve.png", "/ekvivalentarea", 560, 1200, worked("/ekvivalentarea")},
    {"podborzarubki-curve.png", "/podborzarubki", 560, 1700, worked("/podborzarubki")},
    {"zamenasop2-curve.png", "/zamenasop2", 560, 1400, worked("/zamenasop2")},
    {"podborzarubki-list.png", "/podborzarubki", 560, 1000, {{"^stepDropDown", ""}}},
    // No step chosen: the drop-down red and focused.
    {"podborzarubki-stopped.png", "/podborzarubki", 560, 860, {{"area", "2"}, {"angle", "65"}}},
    {"podborzarubki-stopped-narrow.png", "/podborzarubki", 400, 860, {{"area", "2"}, {"angle", "65"}}},
    // The copy menu before a calculation, "Копировать расчёт" disabled, and after one.
    {"ekvivalentarea-copy-fresh.png", "/ekvivalentarea", 560, 860, {{"#formulaText", ""}}},
    {"ekvivalentarea-copy.png",
     "/ekvivalentarea",
     560,
     860,
     {{"angle", "45"}, {"height", "2"}, {"width", "1.5"}, {"#formulaText", ""}}},
    {"ekvivalentarea-menu.png", "/ekvivalentarea", 560, 860, {{"angle", "45"}, {"!angle", ""}}},
    {"snellius.png", "/snellius", 560, 1900, worked("/snellius")},
    // The velocity table in narrow windows: at rest, and scrolled to its end.
    {"snellius-table-400.png", "/snellius", 400, 1000, {{"$velocityTable", ""}}},
    {"snellius-table-400-end.png", "/snellius", 400, 1000, {{"$velocityTable", ""}, {"%tableView", ""}}},
    {"snellius-table-320.png", "/snellius", 320, 1000, {{"$velocityTable", ""}}},
    {"snellius-table-320-end.png", "/snellius", 320, 1000, {{"$velocityTable", ""}, {"%tableView", ""}}},
    // The further calculations.
    {"koordinaty-fresh.png", "/koordinaty", 560, 1000, {}},
    {"koordinaty.png", "/koordinaty", 560, 1000, worked("/koordinaty")},
    {"koordinaty-narrow.png", "/koordinaty", 400, 1150, worked("/koordinaty")},
    // The arrow left empty: nothing calculated, the arrow's field red and focused.
    {"koordinaty-stopped.png",
     "/koordinaty",
     560,
     860,
     {{"alpha", "65"}, {"thickness", "20"}, {"path", "60"}}},
    {"koordinaty-stopped-narrow.png",
     "/koordinaty",
     400,
     860,
     {{"alpha", "65"}, {"thickness", "20"}, {"path", "60"}}},
    // No wall to fold the beam: no line for the reflections.
    {"koordinaty-no-wall.png",
     "/koordinaty",
     560,
     1000,
     {{"alpha", "65"}, {"thickness", "0"}, {"path", "60"}, {"arrow", "12"}}},
    // From 90° up: the reason in the count's place.
    {"koordinaty-past-ninety.png",
     "/koordinaty",
     560,
     1000,
     {{"alpha", "95"}, {"thickness", "20"}, {"path", "60"}, {"arrow", "12"}}},
    {"uchetglubiny-fresh.png", "/uchetglubiny", 560, 1100, {}},
    {"uchetglubiny.png", "/uchetglubiny", 560, 1100, worked("/uchetglubiny")},
    {"uchetglubiny-narrow.png", "/uchetglubiny", 400, 1160, worked("/uchetglubiny")},
    {"blizhnyayazona-fresh.png", "/blizhnyayazona", 560, 900, {}},
    {"blizhnyayazona.png", "/blizhnyayazona", 560, 900, worked("/blizhnyayazona")},
    {"blizhnyayazona-narrow.png", "/blizhnyayazona", 400, 1000, worked("/blizhnyayazona")},
    {"zatukhanie-fresh.png", "/zatukhanie", 560, 1250, {}},
    {"zatukhanie.png", "/zatukhanie", 560, 1250, worked("/zatukhanie")},
    {"zatukhanie-narrow.png", "/zatukhanie", 400, 1450, worked("/zatukhanie")},
    {"perekhod-fresh.png", "/perekhod", 560, 1250, {}},
    {"perekhod.png", "/perekhod", 560, 1250, worked("/perekhod")},
    {"perekhod-narrow.png", "/perekhod", 400, 1450, worked("/perekhod")},
    // No number, no sentence: the box and the gap under it alone.
    {"perekhod-nan.png",
     "/perekhod",
     560,
     1250,
     {{"gainBlock", "32"}, {"pathBlock", "0"}, {"gainPart", "40"}, {"pathPart", "0"}, {"attenuation", "10"}}},
    {"ard-fresh.png", "/ard", 560, 1400, {}},
    {"ard.png", "/ard", 560, 1400, worked("/ard")},
    {"ard-narrow.png", "/ard", 400, 1700, worked("/ard")},
    // r within three near fields: the warning under the results.
    {"ard-near-field.png",
     "/ard",
     560,
     1400,
     {{"frequency", "5"},
      {"diameter", "10"},
      {"velocity", "5920"},
      {"backWall", "100"},
      {"depth", "40"},
      {"equivArea", "3"},
      {"attenuation", "0"}}},
    {"truba-fresh.png", "/truba", 560, 1100, {}},
    {"truba.png", "/truba", 560, 1100, worked("/truba")},
    {"truba-narrow.png", "/truba", 400, 1250, worked("/truba")},
    // A beam that misses the inner surface, and one too steep to follow.
    {"truba-chord.png",
     "/truba",
     560,
     1100,
     {{"alpha", "45"}, {"diameter", "100"}, {"thickness", "20"}, {"path", "35"}}},
    {"truba-steep.png",
     "/truba",
     560,
     1100,
     {{"alpha", "90"}, {"diameter", "200"}, {"thickness", "20"}, {"path", "35"}}},
    // A button of each kind under the pointer, pressed and focused; at rest
    // they are in menu.png and ekvivalentarea-fresh.png.
    {"menu-hovered.png", "/", 560, 860, {{"~menuButton2", ""}}},
    {"menu-pressed.png", "/", 560, 860, {{"_menuButton2", ""}}},
    {"menu-focused.png", "/", 560, 860, {{">menuButton2", ""}}},
    {"ekvivalentarea-hovered.png", "/ekvivalentarea", 560, 860, {{"~calculateButton", ""}}},
    {"ekvivalentarea-pressed.png", "/ekvivalentarea", 560, 860, {{"_calculateButton", ""}}},
    {"ekvivalentarea-focused.png", "/ekvivalentarea", 560, 860, {{">calculateButton", ""}}},
    // The menu's last buttons, whichever they are: last, so that the menu's
    // scroll stays as the shots before found it.
    {"menu-bottom.png", "/", 560, 860, {{"$column", ""}}},
    {"menu-narrow-bottom.png", "/", 400, 700, {{"$column", ""}}},
};

// The mouse as the window system reports it: moved, or a left button
// pressed or released, at a point of the window.
void sendMouse(QQuickWindow* window, QEvent::Type type, QPointF at, Qt::MouseButton pressed = Qt::LeftButton)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : pressed;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? pressed : Qt::NoButton;
    QMouseEvent event(type, at, window->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

int main(int argc, char* argv[])
{
    ekhometron::Renderer renderer = ekhometron::Renderer::Software;
    bool tall = false;
    const char* outputDir = nullptr;
    bool understood = true;
    for (int i = 1; i < argc && understood; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--renderer=gpu")
            renderer = ekhometron::Renderer::Gpu;
        else if (argument == "--renderer=software")
            renderer = ekhometron::Renderer::Software;
        else if (argument == "--tall")
            tall = true;
        else if (!argument.starts_with("-") && !outputDir)
            outputDir = argv[i];
        else
            understood = false;
    }
    if (!understood || !outputDir) {
        std::fprintf(stderr, "usage: %s [--renderer=software|gpu] [--tall] OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    ekhometron::useRenderer(renderer);
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(outputDir));
    ekhometron::setUpStyle();

    QQmlApplicationEngine engine;
    ekhometron::setUpEngine(engine);
    engine.load(QUrl(QString::fromLatin1(ekhometron::mainQmlUrl)));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    QObject* myApp = window->findChild<QObject*>(QStringLiteral("MyApp"));
    auto* router = myApp->property("router").value<QObject*>();

    std::vector<Shot> all = shots;
    for (Shot& shot : shotsOfEveryScreen(tall))
        all.push_back(std::move(shot));
    int failures = 0;
    for (const Shot& shot : all) {
        QMetaObject::invokeMethod(router, "navigateTo", Q_ARG(QString, QStringLiteral("/")));
        window->resize(shot.width, shot.height);
        settle(600);
        QMetaObject::invokeMethod(router, "navigateTo",
                                  Q_ARG(QString, QString::fromStdString(shot.location)));
        settle(900);
        QQuickItem* page = currentPage(myApp);
        bool popup = false;
        // A button shown in a state of its own: nothing is calculated.
        QQuickItem* shown = nullptr;
        bool held = false;
        bool scrolled = false;
        bool typed = false;
        QPointF pressedAt;
        for (const auto& [name, text] : shot.fields) {
            const char kind = std::strchr("@^!~_>$#%", name[0]) ? name[0] : ' ';
            const QString key = QString::fromLatin1(kind == ' ' ? name : name + 1);
            QObject* field = kind == ' ' || kind == '!' ? ekhometron::findField(page, key)
                                                        : ekhometron::findItem(page, key);
            QObject* contextMenu =
                field && kind == '!' ? field->findChild<QObject*>(QStringLiteral("contextMenu")) : nullptr;
            if (!field || (kind == '!' && !contextMenu)) {
                std::fprintf(stderr, "%s: no field %s\n", shot.file.c_str(), name);
                ++failures;
                continue;
            }
            if (kind == '@') {
                QMetaObject::invokeMethod(field, "choose", Q_ARG(QVariant, QVariant(std::atoi(text))));
            } else if (kind == '^') {
                QMetaObject::invokeMethod(field, "open");
                popup = true;
            } else if (kind == '!') {
                QMetaObject::invokeMethod(contextMenu, "open");
                popup = true;
            } else if (kind == '~' || kind == '_') {
                shown = qobject_cast<QQuickItem*>(field);
                pressedAt = shown->mapToScene(QPointF(shown->width() / 2, shown->height() / 2));
                sendMouse(window, QEvent::MouseMove, pressedAt);
                held = kind == '_';
                if (held)
                    sendMouse(window, QEvent::MouseButtonPress, pressedAt);
            } else if (kind == '>') {
                shown = qobject_cast<QQuickItem*>(field);
                shown->forceActiveFocus(Qt::TabFocusReason);
            } else if (kind == '#') {
                if (typed) {
                    if (QObject* button = page->findChild<QObject*>(QStringLiteral("calculateButton")))
                        QMetaObject::invokeMethod(button, "clicked");
                    settle(300);
                }
                auto* result = qobject_cast<QQuickItem*>(field);
                const QPointF at = result->mapToScene(
                    QPointF(std::min<qreal>(10, result->width() / 2), result->height() / 2));
                sendMouse(window, QEvent::MouseButtonPress, at, Qt::RightButton);
                sendMouse(window, QEvent::MouseButtonRelease, at, Qt::RightButton);
                popup = true;
            } else if (kind == '$') {
                scrolled = true;
                auto* target = qobject_cast<QQuickItem*>(field);
                auto* view = page->findChild<QQuickItem*>(QStringLiteral("scrollView"));
                auto* content = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
                if (!target || !content) {
                    std::fprintf(stderr, "%s: nothing to scroll to %s\n", shot.file.c_str(), name);
                    ++failures;
                    continue;
                }
                const qreal end = target->mapToItem(content, QPointF(0, target->height())).y();
                const qreal most = view->property("contentHeight").toReal() - view->height();
                view->setProperty("contentY", std::max<qreal>(0, std::min(end + 10 - view->height(), most)));
            } else if (kind == '%') {
                scrolled = true;
                const qreal most =
                    field->property("contentWidth").toReal() - qobject_cast<QQuickItem*>(field)->width();
                field->setProperty("contentX", std::max<qreal>(0, most));
            } else {
                field->setProperty("text", QString::fromUtf8(text));
                typed = true;
            }
        }
        if (popup) {
            // The popups' own entry transitions.
            settle(500);
        } else if (scrolled) {
            // The scroll bar shows while the screen moves, then fades.
            settle(1500);
        } else if (shown) {
            // The ink, the press's wave and the elevation at their end.
            settle(900);
        } else if (!shot.fields.empty()) {
            if (QObject* button = page->findChild<QObject*>(QStringLiteral("calculateButton")))
                QMetaObject::invokeMethod(button, "clicked");
            settle(300);
        }
        const QImage image = window->grabWindow();
        if (shown) {
            // A press ends where it began (a drag off the button would
            // scroll the screen): the button opens its screen or
            // calculates, which the next shot's return to the menu undoes.
            // Then the pointer leaves the window and the focus goes.
            if (held)
                sendMouse(window, QEvent::MouseButtonRelease, pressedAt);
            sendMouse(window, QEvent::MouseMove, QPointF(-50, -50));
            shown->setFocus(false);
        }
        const QString path = out.filePath(QString::fromStdString(shot.file));
        if (image.isNull() || !image.save(path)) {
            std::fprintf(stderr, "could not save %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures == 0 ? 0 : 1;
}
