#include "platform/webbrowser.h"

#include "platform/browserengine.h"
#include "platform/plugins.h"

#include <QCoreApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <QUrl>

QT_BEGIN_NAMESPACE
// Exported by Qt GUI for the browser engine, which shares its OpenGL context.
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

// The browser engine needs a global shared OpenGL context, which Qt makes at
// start only when Qt::AA_ShareOpenGLContexts is set before the application
// object. Setting that would load the whole OpenGL stack (tens of MiB, tens
// of milliseconds) before the first window, for a browser the player may
// never open; so the context is made here, just before the engine loads.
void prepareSharedGraphicsContext()
{
    if (qt_gl_global_share_context())
        return;
    auto *context = new QOpenGLContext(qApp);
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace

WebBrowser::WebBrowser(const EngineFactory &factory, QWidget *parent)
    : QWidget(parent)
{
    if (factory) {
        m_engine = factory(this);
        if (!m_engine)
            m_engineError = tr("the browser engine could not be created.");
    } else {
        m_engine = loadPluginEngine(this, &m_engineError);
    }
    if (!m_engine) {
        showFailure();
        return;
    }
    m_engineError.clear();
    connect(m_engine, &BrowserEngine::topLevelUrlChanged, this, [this](const QUrl &url) {
        if (url != m_standInAddress)
            m_standInAddress.clear();
        // A page reached again: a new page process draws it.
        if (m_stopped)
            m_stopped->hide();
        emit NavigateComplete2(url.toString());
    });
    connect(m_engine, &BrowserEngine::pageProcessEnded, this, &WebBrowser::showStoppedPage);
    if (QWidget *view = m_engine->view())
        view->setGeometry(rect());
}

WebBrowser::~WebBrowser()
{
    // The engine goes first, so that it can take its view and page down in
    // the order it needs.
    delete m_engine;
}

void WebBrowser::Navigate(const QString &address)
{
    if (!m_engine)
        return;
    const QUrl url = QUrl::fromUserInput(address);
    if (url.isEmpty() || !url.isValid())
        return;
    // "http://" alone passes as valid, yet names no page.
    const bool needsHost = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (needsHost && url.host().isEmpty())
        return;
    if (m_standIn) {
        const QString page = m_standIn(url);
        if (!page.isEmpty()) {
            m_standInAddress = url;
            m_engine->showHtml(page, url);
            return;
        }
    }
    m_standInAddress.clear();
    m_engine->navigate(url);
}

void WebBrowser::GoBack()
{
    if (m_engine)
        m_engine->goBack();
}

void WebBrowser::GoForward()
{
    if (m_engine)
        m_engine->goForward();
}

void WebBrowser::Refresh()
{
    if (!m_engine)
        return;
    if (!m_standInAddress.isEmpty())
        Navigate(m_standInAddress.toString());
    else
        m_engine->reload();
}

QString WebBrowser::pluginFileName()
{
    return QStringLiteral("libdevuvoz_webengine.so");
}

QStringList WebBrowser::pluginFolders()
{
    return Plugins::folders();
}

BrowserEngine *WebBrowser::loadPluginEngine(QWidget *parent, QString *error, const QStringList &folders)
{
    BrowserEngine *engine = nullptr;
    const auto create = [&engine, parent](QObject *root) {
        auto *factory = qobject_cast<BrowserEngineFactory *>(root);
        if (!factory)
            return tr("is not a browser plugin of this program.");
        engine = factory->create(parent);
        return engine ? QString() : tr("could not create a browser.");
    };
    Plugins::load(pluginFileName(), QStringLiteral("browser"), create, error, folders, prepareSharedGraphicsContext);
    return engine;
}

void WebBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect area(QPoint(0, 0), event->size());
    if (m_engine && m_engine->view())
        m_engine->view()->setGeometry(area);
    if (m_failure)
        m_failure->setGeometry(area);
    if (m_stopped)
        m_stopped->setGeometry(area);
}

void WebBrowser::showFailure()
{
    m_failure = new QLabel(tr("The web browser could not be started: %1").arg(m_engineError), this);
    m_failure->setWordWrap(true);
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setTextFormat(Qt::PlainText);
    m_failure->setGeometry(rect());
}

void WebBrowser::showStoppedPage()
{
    if (!m_stopped) {
        m_stopped = new QLabel(tr("This page stopped working. Click Reload or Go to open it again."), this);
        m_stopped->setObjectName(QStringLiteral("stoppedPage"));
        m_stopped->setWordWrap(true);
        m_stopped->setAlignment(Qt::AlignCenter);
        m_stopped->setTextFormat(Qt::PlainText);
        m_stopped->setMargin(12);
        // A plain page, whatever the window around the pane looks like.
        QPalette palette = m_stopped->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        m_stopped->setPalette(palette);
        m_stopped->setAutoFillBackground(true);
    }
    m_stopped->setGeometry(rect());
    m_stopped->raise();
    m_stopped->show();
}
