#include "app/file_drop.h"

#include <QMimeData>
#include <QUrl>

// The name's bytes come from the URL's percent-encoded path: decoding it to text, as
// QUrl::toLocalFile() does, would put U+FFFD in place of each byte that is not UTF-8.
std::optional<ChosenName> DroppedFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) {
        return std::nullopt;
    }
    const QUrl& url = urls.constFirst();
    const QString host = url.host();
    const QByteArray name =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if ((!host.isEmpty() && host != u"localhost") || name.isEmpty() || name.contains('\0')) {
        return std::nullopt;
    }
    return ChosenName::OfBytes(name.toStdString());
}
