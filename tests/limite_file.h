#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process may grow past the given size: a
// disk that fills up, for the files a test writes. A write past the limit
// fails with EFBIG instead of killing the process. Everything is given back
// when it goes, also when a test stops half-way.
class LimiteDimensioneFile {
public:
    explicit LimiteDimensioneFile(rlim_t byte)
    {
        if (::getrlimit(RLIMIT_FSIZE, &prima_) != 0)
            return;
        rlimit limite = prima_;
        limite.rlim_cur = byte;
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        attivo_ = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteDimensioneFile()
    {
        if (attivo_)
            ::setrlimit(RLIMIT_FSIZE, &prima_);
        if (segnale_ != SIG_ERR)
            std::signal(SIGXFSZ, segnale_);
    }
    LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
    LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

    bool Attivo() const { return attivo_; }

private:
    rlimit prima_{};
    void (*segnale_)(int) = SIG_ERR;
    bool attivo_ = false;
};
