// SPDX-License-Identifier: GPL-3.0-or-later
// Built into the windows (Q_IMPORT_PLUGIN(PngReaderPlugin)) so that a PNG
// read by file name, as Fusion reads its group box frame at the first paint,
// goes to Qt's own PNG reader at once. QImageReader asks first the image
// plugin whose key is the file's suffix; where none is, it loads and asks
// every installed image plugin, the SVG and JPEG ones and their libraries,
// before its built-in readers (Qt 6.4 checked; tests/e2e/startup_e2e.sh
// checks on each Qt that no image plugin is loaded).
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QScopeGuard>

namespace {

// Set while a PNG is handed on to Qt's reader, which asks the plugins for
// "png" by name and would otherwise find this one again.
thread_local bool handingOn = false;

class PngHandler final : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!device() || !device()->peek(8).startsWith("\x89PNG\r\n\x1a\n"))
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage *image) override
    {
        handingOn = true;
        const auto handedOn = qScopeGuard([] { handingOn = false; });
        // Named and not guessed, so Qt's reader asks no other plugin.
        QImageReader reader(device(), "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read(image);
    }
};

} // namespace

class PngReaderPlugin final : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "pngreader.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        // Reading only: writing a PNG takes Qt's usual path.
        if (handingOn || format != "png" || !device || !device->isReadable())
            return {};
        return CanRead;
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new PngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

#include "pngreader.moc"
