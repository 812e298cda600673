// Nation flags: every SVG picture of the world sources rasterised to the PNG the nation loads by its abbreviation.
#include "picture_drawing.h"
#include "world_pictures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <QtXml/QDomDocument>
#include <cmath>
#include <functional>

namespace world_pictures {

namespace {

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// The abbreviations (lower case) of the nation table beside the flag folder, when there is one: each of them
// needs its flag, so that a missing picture stops the build instead of leaving a nation without a flag.
bool nationAbbreviations(const QDir& svgFolder, QStringList* out, QString* error)
{
    const QString path = QDir(svgFolder.filePath(QStringLiteral(".."))).filePath(QStringLiteral("nations.csv"));
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(error, QStringLiteral("Cannot read the nation table %1").arg(QFileInfo(path).absoluteFilePath()));
    QTextStream in(&file);
    in.setCodec("UTF-8");
    const QStringList header = in.readLine().split(QLatin1Char(','));
    const int column = header.indexOf(QStringLiteral("abbreviation"));
    if (column < 0)
        return fail(error, QStringLiteral("%1: no \"abbreviation\" column").arg(QFileInfo(path).absoluteFilePath()));
    for (int line = 2; !in.atEnd(); ++line) {
        const QString row = in.readLine();
        if (row.trimmed().isEmpty())
            continue;
        const QStringList fields = row.split(QLatin1Char(','));
        const QString abbreviation = fields.value(column).trimmed().toLower();
        if (abbreviation.isEmpty())
            return fail(error, QStringLiteral("%1, line %2: no abbreviation").arg(QFileInfo(path).absoluteFilePath()).arg(line));
        out->append(abbreviation);
    }
    return true;
}


// Qt's SVG renderer follows SVG Tiny, which knows neither lengths in per cent nor clipping paths. The flags use
// both (a field "100%" wide, the counterchanged diagonals of a cross, a band clipped to a globe), so the picture
// is prepared first: per cent lengths become user units, and every clipped element is drawn on a layer of its
// own, cut to its clipping path and laid in its place among the others.

const QStringList kDrawables = {QStringLiteral("rect"),     QStringLiteral("circle"),   QStringLiteral("ellipse"),
                                QStringLiteral("line"),     QStringLiteral("polyline"), QStringLiteral("polygon"),
                                QStringLiteral("path"),     QStringLiteral("use"),      QStringLiteral("image"),
                                QStringLiteral("text")};
const QStringList kNotDrawn = {QStringLiteral("defs"),           QStringLiteral("clipPath"),
                               QStringLiteral("mask"),           QStringLiteral("symbol"),
                               QStringLiteral("pattern"),        QStringLiteral("marker"),
                               QStringLiteral("linearGradient"), QStringLiteral("radialGradient")};

// Every element below the node in document order.
void collectElements(const QDomElement& parent, QList<QDomElement>* out)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        out->append(child);
        collectElements(child, out);
    }
}

bool insideNotDrawn(QDomElement element)
{
    for (QDomNode node = element.parentNode(); node.isElement(); node = node.parentNode())
        if (kNotDrawn.contains(node.toElement().tagName()))
            return true;
    return false;
}

bool isAncestorOf(const QDomElement& ancestor, QDomElement element)
{
    for (QDomNode node = element.parentNode(); node.isElement(); node = node.parentNode())
        if (node == ancestor)
            return true;
    return false;
}

QString clipReference(const QDomElement& element)
{
    const QString value = element.attribute(QStringLiteral("clip-path")).trimmed();
    if (!value.startsWith(QLatin1String("url(#")) || !value.endsWith(QLatin1Char(')')))
        return QString();
    return value.mid(5, value.size() - 6);
}

void resolvePercentLengths(QDomDocument& document, const QSizeF& viewport)
{
    QList<QDomElement> elements;
    collectElements(document.documentElement(), &elements);
    for (QDomElement& element : elements)
        for (const char* name : {"x", "y", "width", "height"}) {
            const QString attribute = QLatin1String(name);
            const QString value = element.attribute(attribute).trimmed();
            if (!value.endsWith(QLatin1Char('%')))
                continue;
            bool ok = false;
            const double percent = value.chopped(1).toDouble(&ok);
            if (!ok)
                continue;
            const bool across = attribute == QLatin1String("x") || attribute == QLatin1String("width");
            element.setAttribute(attribute, QString::number(percent / 100.0 * (across ? viewport.width() : viewport.height()), 'g', 10));
        }
}

QImage renderPlain(const QDomDocument& document, const QSize& size)
{
    // Qt draws the shapes of a clipping path as if they were content: they move into definitions, where they
    // are not drawn and a reference to one of them still finds it.
    QDomDocument copy = document.cloneNode(true).toDocument();
    QDomElement definitions = copy.createElement(QStringLiteral("defs"));
    for (const QString& tag : {QStringLiteral("clipPath"), QStringLiteral("mask")}) {
        const QDomNodeList paths = copy.elementsByTagName(tag);
        QList<QDomNode> found;
        for (int i = 0; i < paths.size(); ++i)
            found.append(paths.at(i));
        for (QDomNode& node : found) {
            QDomElement group = copy.createElement(QStringLiteral("g"));
            for (QDomNode child = node.firstChild(); !child.isNull(); child = node.firstChild())
                group.appendChild(child);
            node.parentNode().removeChild(node);
            definitions.appendChild(group);
        }
    }
    copy.documentElement().insertBefore(definitions, copy.documentElement().firstChild());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(copy.toByteArray());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The picture with its clipped elements cut to their paths (nested clips in turn).
QImage renderWithClips(const QDomDocument& document, const QSize& size, int depth = 0)
{
    QList<QDomElement> elements;
    collectElements(document.documentElement(), &elements);
    // The outermost clipped elements that are drawn (clips inside defs stay as Qt draws them).
    QList<int> clipped;
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement& e = elements.at(i);
        if (clipReference(e).isEmpty() || insideNotDrawn(e) || kNotDrawn.contains(e.tagName()))
            continue;
        bool nested = false;
        for (const int c : qAsConst(clipped))
            nested = nested || isAncestorOf(elements.at(c), e);
        if (!nested)
            clipped.append(i);
    }
    if (clipped.isEmpty() || depth > 4)
        return renderPlain(document, size);

    // Passes in drawing order: the drawables before the first clipped element, the first clipped element, the
    // drawables between it and the next, and so on. Each pass is the whole document with the rest hidden.
    QImage result(size, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter out(&result);
    const auto pass = [&](const std::function<bool(int)>& keep, int clippedIndex) {
        QDomDocument copy = document.cloneNode(true).toDocument();
        QList<QDomElement> copied;
        collectElements(copy.documentElement(), &copied);
        QDomElement target = clippedIndex >= 0 ? copied.at(clippedIndex) : QDomElement();
        for (int i = 0; i < copied.size(); ++i) {
            QDomElement e = copied[i];
            if (insideNotDrawn(e))
                continue;
            bool inTarget = !target.isNull() && (e == target || isAncestorOf(target, e));
            if (inTarget)
                continue;
            const bool isClipped = clipped.contains(i);
            if (isClipped || (kDrawables.contains(e.tagName()) && !keep(i)))
                e.setAttribute(QStringLiteral("display"), QStringLiteral("none"));
        }
        if (target.isNull())
            return renderPlain(copy, size);
        // The layer: the element alone, unclipped.
        const QString clipId = clipReference(target);
        target.removeAttribute(QStringLiteral("clip-path"));
        QImage layer = renderWithClips(copy, size, depth + 1);
        // The cut: the clipping path's shapes, in the element's own user space, filled on an empty picture.
        QDomDocument maskDocument = document.cloneNode(true).toDocument();
        QList<QDomElement> maskElements;
        collectElements(maskDocument.documentElement(), &maskElements);
        QDomElement clipPath;
        for (QDomElement& e : maskElements) {
            if (e.tagName() == QLatin1String("clipPath") && e.attribute(QStringLiteral("id")) == clipId)
                clipPath = e;
            if (kDrawables.contains(e.tagName()) && !insideNotDrawn(e))
                e.setAttribute(QStringLiteral("display"), QStringLiteral("none"));
        }
        if (clipPath.isNull())
            return layer;  // a reference to nothing clips nothing
        QDomElement place = maskElements.at(clippedIndex);
        QDomElement group = maskDocument.createElement(QStringLiteral("g"));
        if (place.hasAttribute(QStringLiteral("transform")))
            group.setAttribute(QStringLiteral("transform"), place.attribute(QStringLiteral("transform")));
        for (QDomElement shape = clipPath.firstChildElement(); !shape.isNull(); shape = shape.nextSiblingElement()) {
            QDomElement clone = shape.cloneNode(true).toElement();
            clone.setAttribute(QStringLiteral("fill"), QStringLiteral("#000"));
            clone.removeAttribute(QStringLiteral("display"));
            group.appendChild(clone);
        }
        place.parentNode().insertAfter(group, place);
        const QImage mask = renderPlain(maskDocument, size);
        QPainter cut(&layer);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, mask);
        cut.end();
        return layer;
    };

    int from = 0;
    for (const int c : qAsConst(clipped)) {
        const QDomElement& element = elements.at(c);
        out.drawImage(0, 0, pass([&](int i) { return i >= from && i < c; }, -1));
        out.drawImage(0, 0, pass([](int) { return false; }, c));
        // The next pass starts after the clipped element's last descendant.
        int end = c + 1;
        while (end < elements.size() && isAncestorOf(element, elements.at(end)))
            ++end;
        from = end;
    }
    out.drawImage(0, 0, pass([&](int i) { return i >= from; }, -1));
    out.end();
    return result;
}

}  // namespace

bool writeNationFlags(const QString& svgFolder, const QString& outFolder, QString* error)
{
    const QDir source(svgFolder);
    if (svgFolder.isEmpty() || !source.exists())
        return fail(error, QStringLiteral("The flag folder %1 does not exist").arg(QFileInfo(svgFolder).absoluteFilePath()));
    QStringList needed;
    if (!nationAbbreviations(source, &needed, error))
        return false;
    const QStringList files =
        source.entryList({QStringLiteral("*.svg")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    QSet<QString> present;
    for (const QString& file : files)
        present.insert(QFileInfo(file).completeBaseName().toLower());
    for (const QString& abbreviation : needed)
        if (!present.contains(abbreviation))
            return fail(error, QStringLiteral("The nation flag %1 is missing")
                                   .arg(QFileInfo(source.filePath(abbreviation + QStringLiteral(".svg"))).absoluteFilePath()));
    if (files.isEmpty())
        return fail(error, QStringLiteral("The flag folder %1 holds no SVG picture").arg(source.absolutePath()));

    QDir target(outFolder);
    if (outFolder.isEmpty() || !target.mkpath(QStringLiteral(".")))
        return fail(error, QStringLiteral("Cannot make the flag folder %1").arg(outFolder));
    for (const QString& file : files) {
        const QString path = source.absoluteFilePath(file);
        QSvgRenderer renderer;
        // An unreadable picture is an error of its own: Qt would otherwise leave a blank flag.
        if (!renderer.load(path) || !renderer.isValid())
            return fail(error, QStringLiteral("The nation flag %1 is not a readable SVG picture").arg(path));
        QRectF box = renderer.viewBoxF();
        if (box.isEmpty())
            box = QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize()));
        if (box.isEmpty() || box.width() / box.height() > 8 || box.height() / box.width() > 8)
            return fail(error, QStringLiteral("The nation flag %1 has no usable size").arg(path));
        const int width = qMax(1, int(std::lround(kFlagHeight * box.width() / box.height())));
        QDomDocument document;
        QFile svg(path);
        if (!svg.open(QIODevice::ReadOnly) || !document.setContent(&svg))
            return fail(error, QStringLiteral("The nation flag %1 is not a readable SVG picture").arg(path));
        resolvePercentLengths(document, box.size());
        const QImage image = renderWithClips(document, QSize(width, kFlagHeight));
        const QString name = QFileInfo(file).completeBaseName().toLower() + QStringLiteral(".png");
        if (!savePng(image, target.filePath(name), error))
            return false;
    }
    return true;
}

}  // namespace world_pictures
