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
#include "screen_shots.h"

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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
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
    // 0: as tall as the screen's whole content, so that nothing of it scrolls.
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

Fields fieldsOf(std::span<const ekhometron::FieldText> steps)
{
    Fields fields;
    for (const ekhometron::FieldText& step : steps)
        fields.emplace_back(step.field, step.text);
    return fields;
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
        const Fields example = fieldsOf(screen.example);
        list.push_back({file("-worked-400x860.png"), std::string(screen.route), 400, 860, example});
        if (tall) {
            list.push_back({file("-worked-560.png"), std::string(screen.route), 560, 2000, example});
            list.push_back({file("-worked-400.png"), std::string(screen.route), 400, 2000, example});
        }
    }
    return list;
}

// The screens' own shots, each in a state of its own, as their rows of the
// list of screens give them.
std::vector<Shot> shotsOfTheirOwn()
{
    std::vector<Shot> list;
    for (const ekhometron::ScreenShot& shot : ekhometron::screenShots)
        list.push_back(
            {std::string(shot.file), std::string(shot.route), shot.width, shot.height, fieldsOf(shot.steps)});
    return list;
}

// A calculator screen's buttons are shot on the first screen of the list.
const ekhometron::ScreenEntry& firstScreen = ekhometron::screenList.front();

std::string firstScreenFile(const char* suffix)
{
    return std::string(firstScreen.route.substr(1)) + suffix;
}

// Shots in states of their own: the menu, popups, buttons' faces, the
// pictures the README and the tests name. The screens' own follow the menu's
// first four (shotsOfTheirOwn()).
const std::vector<Shot> menuShots = {
    {"menu.png", "/", 560, 860, {}},
    // Every button at once: the README's picture (docs/menu.png).
    {"menu-whole.png", "/", 560, 0, {}},
    {"menu-narrow.png", "/", 400, 700, {}},
    // The further calculations, below the footer.
    {"menu-end.png", "/", 560, 860, {{"$menuButton9", ""}}},
    {"menu-narrow-end.png", "/", 400, 700, {{"$menuButton9", ""}}},
};

const std::vector<Shot> shots = {
    // A button of each kind under the pointer, pressed and focused; at rest
    // they are in menu.png and the first screen's fresh shot.
    {"menu-hovered.png", "/", 560, 860, {{"~menuButton2", ""}}},
    {"menu-pressed.png", "/", 560, 860, {{"_menuButton2", ""}}},
    {"menu-focused.png", "/", 560, 860, {{">menuButton2", ""}}},
    {firstScreenFile("-hovered.png"), std::string(firstScreen.route), 560, 860, {{"~calculateButton", ""}}},
    {firstScreenFile("-pressed.png"), std::string(firstScreen.route), 560, 860, {{"_calculateButton", ""}}},
    {firstScreenFile("-focused.png"), std::string(firstScreen.route), 560, 860, {{">calculateButton", ""}}},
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

    std::vector<Shot> all = menuShots;
    for (Shot& shot : shotsOfTheirOwn())
        all.push_back(std::move(shot));
    all.insert(all.end(), shots.begin(), shots.end());
    for (Shot& shot : shotsOfEveryScreen(tall))
        all.push_back(std::move(shot));
    int failures = 0;
    for (const Shot& shot : all) {
        QMetaObject::invokeMethod(router, "navigateTo", Q_ARG(QString, QStringLiteral("/")));
        window->resize(shot.width, shot.height > 0 ? shot.height : 860);
        settle(600);
        QMetaObject::invokeMethod(router, "navigateTo",
                                  Q_ARG(QString, QString::fromStdString(shot.location)));
        settle(900);
        QQuickItem* page = currentPage(myApp);
        if (shot.height == 0) {
            // The window grows to the content's height; the column, kept clear
            // of a scroll bar only while there is one, may then lay out
            // otherwise: measured again until it fits.
            auto* view = page ? page->findChild<QQuickItem*>(QStringLiteral("scrollView")) : nullptr;
            const auto beyond = [view] { return view->property("contentHeight").toReal() - view->height(); };
            for (int i = 0; view && i < 3 && beyond() > 0; ++i) {
                window->resize(shot.width, window->height() + static_cast<int>(std::ceil(beyond())));
                settle(300);
            }
            if (!view || beyond() > 0) {
                std::fprintf(stderr, "%s: the screen does not fit its window\n", shot.file.c_str());
                ++failures;
            }
        }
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
