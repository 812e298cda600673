// CPersonal: the profile password, kept only as a salted PBKDF2-HMAC-SHA256 verifier.
#include "world/personal.h"

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QRandomGenerator>

namespace {

// Verifier text: the salt and the derived key in lower-case hex, joined by '$'.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;  // one SHA-256 block, so PBKDF2 needs a single block
constexpr int kIterations = 10000;
constexpr QChar kSeparator = QLatin1Char('$');

// PBKDF2 (RFC 8018) with HMAC-SHA256, one output block.
QByteArray deriveKey(const QString& password, const QByteArray& salt)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    mac.addData(QByteArray::fromRawData("\x00\x00\x00\x01", 4));
    QByteArray u = mac.result();
    QByteArray key = u;
    for (int i = 1; i < kIterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < key.size(); ++j)
            key[j] = char(key.at(j) ^ u.at(j));
    }
    return key;
}

bool isLowerHex(const QString& text)
{
    for (QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

// Splits a verifier text into salt and key; false for any text not of that form.
bool parseVerifier(const QString& text, QByteArray* salt, QByteArray* key)
{
    if (text.size() != 2 * kSaltBytes + 1 + 2 * kKeyBytes || text.at(2 * kSaltBytes) != kSeparator)
        return false;
    const QString saltHex = text.left(2 * kSaltBytes);
    const QString keyHex = text.mid(2 * kSaltBytes + 1);
    if (!isLowerHex(saltHex) || !isLowerHex(keyHex))
        return false;
    *salt = QByteArray::fromHex(saltHex.toLatin1());
    *key = QByteArray::fromHex(keyHex.toLatin1());
    return true;
}

// Compares without stopping at the first difference, so the time taken tells nothing of the secret.
bool equalInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

}  // namespace

void CPersonal::SetPassword(const QString& password)
{
    if (password.isEmpty()) {
        passwordVerifier.clear();
        return;
    }
    // The operating system's generator, not g_Random: the salt must be unpredictable and must not
    // shift the world's sequence of draws.
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    passwordVerifier = QString::fromLatin1(salt.toHex()) + kSeparator +
                       QString::fromLatin1(deriveKey(password, salt).toHex());
}

bool CPersonal::CheckPassword(const QString& password) const
{
    if (passwordVerifier.isEmpty())
        return password.isEmpty();
    QByteArray salt, key;
    if (parseVerifier(passwordVerifier, &salt, &key))
        return equalInConstantTime(deriveKey(password, salt), key);
    // A clear text that was not yet turned into a verifier (Load turns every one it reads).
    return equalInConstantTime(password.toUtf8(), passwordVerifier.toUtf8());
}

bool CPersonal::HasPasswordVerifier() const
{
    QByteArray salt, key;
    return parseVerifier(passwordVerifier, &salt, &key);
}
