/*
 * Plays a WAV file through one QSoundEffect held in Impl; when the build lacks multimedia, both
 * calls do nothing.
 */
#include "platform/qt/sonido_qt.h"

#include <QUrl>

#ifdef TRAZEL_HAVE_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

namespace trazel::plataforma::qt {

struct SonidoQt::Impl {
#ifdef TRAZEL_HAVE_MULTIMEDIA
    std::unique_ptr<QSoundEffect> efecto;
#endif
};

SonidoQt::SonidoQt() : impl_(std::make_unique<Impl>()) {}
SonidoQt::~SonidoQt() = default;

void SonidoQt::Reproducir(const std::filesystem::path& wav)
{
#ifdef TRAZEL_HAVE_MULTIMEDIA
    std::error_code ec;
    // A path that is not a regular file, or whose check fails (the error code takes the failure
    // instead of an exception), plays nothing; so does a machine without audio outputs.
    if (!std::filesystem::is_regular_file(wav, ec)) return;
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    // Each call makes a new effect, and the previous one is destroyed.
    impl_->efecto = std::make_unique<QSoundEffect>();
    impl_->efecto->setSource(QUrl::fromLocalFile(QString::fromStdString(wav.string())));
    // A file the effect cannot decode simply never plays.
    impl_->efecto->play();
#else
    (void)wav;
#endif
}

void SonidoQt::Cerrar()
{
#ifdef TRAZEL_HAVE_MULTIMEDIA
    if (impl_->efecto) impl_->efecto->stop();
    impl_->efecto.reset();
#endif
}

} // namespace trazel::plataforma::qt
