// Peak memory of the look-ups whose size the typed text decides, on the full dictionary of the build's
// home: the longest text a search takes made all of stars (every entry matches, the list fills to its
// capacity and every key holds the text), and texts far over that length, which are refused.
//
// Two figures a case:
// - heap_MB: the most heap the look-up held at once above what was held before it, counted in this
//   process around app::runLookupCommand (malloc and its kin are counted here for every library);
// - rss_MB: the peak resident size of the real program run as a child process for the same words. It
//   includes the program's libraries and the pages of the dictionary file the search read through its
//   memory map, which the system can drop at any time.

#include "app/LookupCommand.h"
#include "lookup/WordText.h"
#include "platform/InstallHome.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// --- counting every allocation of the process ---------------------------------------------------

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
}

namespace {

std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void counted(void* p)
{
    if (!p)
        return;
    const long long now = liveBytes += (long long)malloc_usable_size(p);
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now))
        ;
}

void uncounted(void* p)
{
    if (p)
        liveBytes -= (long long)malloc_usable_size(p);
}

} // namespace

extern "C" {
void* malloc(size_t size)
{
    void* p = __libc_malloc(size);
    counted(p);
    return p;
}
void* calloc(size_t n, size_t size)
{
    void* p = __libc_calloc(n, size);
    counted(p);
    return p;
}
void* realloc(void* old, size_t size)
{
    uncounted(old);
    void* p = __libc_realloc(old, size);
    counted(p ? p : (size == 0 ? nullptr : old));
    return p;
}
void free(void* p)
{
    uncounted(p);
    __libc_free(p);
}
void* memalign(size_t alignment, size_t size)
{
    void* p = __libc_memalign(alignment, size);
    counted(p);
    return p;
}
void* aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    void* p = memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}
}

namespace {

using namespace orvo;

const QString kProgram = QStringLiteral(ORVO_BINARY_DIR "/orvo-dictionary");
const QString kHome = QStringLiteral(ORVO_BINARY_DIR "/home");

struct Case {
    const char* name;
    std::vector<const char*> options;
    qsizetype stars;
};

const Case kCases[] = {
    {"extended, longest text", {"--extended"}, lookup::kLongestSearchText},
    {"extended json, longest text", {"--json", "--extended"}, lookup::kLongestSearchText},
    {"extended, 30000 characters (refused)", {"--extended"}, 30000},
    {"extended json, 100 KB (refused)", {"--json", "--extended"}, 100 * 1024},
    {"extended json, two stars (for scale)", {"--json", "--extended"}, 2},
};

QStringList argumentsOf(const Case& c)
{
    QStringList arguments;
    for (const char* option : c.options)
        arguments << QString::fromLatin1(option);
    arguments << QString(c.stars, u'*');
    return arguments;
}

// The look-up in this process, its output thrown away: the heap it held at most, above what it found.
double heapPeakMb(const Case& c)
{
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
    const long long before = liveBytes.load();
    peakBytes = before;
    app::runLookupCommand(argumentsOf(c));
    const long long peak = peakBytes.load();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    return double(peak - before) / (1024.0 * 1024.0);
}

// The real program as a child, its output thrown away: its peak resident size. A child starts with the
// peak of the process it was spawned from, so every child is run before this process grows.
double programPeakRssMb(const Case& c)
{
    std::vector<QByteArray> words = {QFile::encodeName(kProgram), "--home", QFile::encodeName(kHome), "lookup"};
    for (const QString& argument : argumentsOf(c))
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return -1;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

std::vector<double> programPeakRss;

void BM_LookupPeakMemory(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    double heap = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        heap = heapPeakMb(c);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["heap_MB"] = heap;
    state.counters["rss_MB"] = programPeakRss[state.range(0)];
}
BENCHMARK(BM_LookupPeakMemory)
    ->DenseRange(0, int(std::size(kCases)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::InstallHome::setCurrent(platform::InstallHome(kHome));
    resources::init();
    for (const Case& c : kCases)
        programPeakRss.push_back(programPeakRssMb(c));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
