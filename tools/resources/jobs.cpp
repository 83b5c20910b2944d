/*
 * Brings an output folder in line with a list of jobs. build checks the names, deletes files that
 * no job claims, asks the ledger which results still hold, and shares the other jobs out among
 * threads. The ledger is written before the threads start, with the kept entries, and again after
 * they end, with the finished ones added. A job that throws doesn't stop the others: the faults
 * are gathered and thrown together at the end.
 */
#include "jobs.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "support.h"

namespace parvola::tools {
namespace {

// Files and frames share one map, so a frame can't take the name of a file either.
void rejectRepeatedNames(const Jobs& jobs) {
    std::map<std::string, std::string> definedIn;
    for (const Job& job : jobs) {
        for (const auto* names : {&job.files, &job.frames}) {
            for (const std::string& name : *names) {
                if (name.empty() || name.find('/') != std::string::npos)
                    fail("{}: \"{}\" is no file name", job.source, name);
                const auto [first, isNew] = definedIn.emplace(name, job.source);
                if (!isNew) fail("\"{}\" is defined twice: in {} and in {}", name, first->second, job.source);
            }
        }
    }
}

void deleteStaleFiles(const Jobs& jobs, const fs::path& folder) {
    std::set<std::string> wanted;
    for (const Job& job : jobs) wanted.insert(job.files.begin(), job.files.end());
    for (const fs::path& file : filesIn(folder)) {
        if (!wanted.contains(file.filename())) fs::remove(file);
    }
}

/// Which jobs' results lie in the folder, by a hash of their input and of this very program.
class Ledger {
public:
    // The folder `out/res` has its ledger in `out/res.ledger`, beside it, since deleteStaleFiles
    // would remove it from inside.
    explicit Ledger(const fs::path& folder) : file_(folder.string() + ".ledger") {
        for (const std::string& entry : linesOf(file_)) earlier_.insert(entry);
    }

    bool wasDone(const Job& job) const { return earlier_.contains(entryFor(job)); }
    void record(const Job& job) { text_ += entryFor(job) + '\n'; }
    void save() const { writeFile(file_, text_); }

private:
    std::string entryFor(const Job& job) const {
        std::string all = job.input;
        for (const std::string& file : job.files) all += '\n' + file;
        return fmt::format("{:x}-{:x}", program_, std::hash<std::string>{}(all));
    }

    fs::path file_;
    // A changed build of this tool has another hash, so that every job runs again.
    std::size_t program_ = std::hash<std::string>{}(readFile("/proc/self/exe"));
    std::set<std::string> earlier_;
    std::string text_;
};

}  // namespace

int build(const Jobs& jobs, const fs::path& folder) {
    rejectRepeatedNames(jobs);
    fs::create_directories(folder);
    deleteStaleFiles(jobs, folder);

    Ledger ledger{folder};
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        const auto isThere = [&](const std::string& file) { return fs::exists(folder / file); };
        // An entry alone isn't enough, since a file may have been deleted since.
        if (ledger.wasDone(job) && std::ranges::all_of(job.files, isThere)) {
            ledger.record(job);
        } else {
            due.push_back(&job);
        }
    }
    ledger.save();  // first, so that a build that is cut short vouches for nothing half made

    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    std::string faults;
    const auto work = [&] {
        for (std::size_t i = next++; i < due.size(); i = next++) {
            try {
                due[i]->make(folder);
                // The lock is taken only after the slow part. A job that throws never gets to
                // record, and so is due again next time.
                const std::scoped_lock lock{reporting};
                ledger.record(*due[i]);
            } catch (const std::exception& error) {
                const std::scoped_lock lock{reporting};
                faults += fmt::format("{}{}: {}", faults.empty() ? "" : "\n", due[i]->source, error.what());
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread{work};
    // Destroying a jthread joins it, so from here on the ledger and the faults have one user and
    // need no lock.
    workers.clear();

    ledger.save();
    if (!faults.empty()) fail("{}", faults);
    return static_cast<int>(due.size());
}

Job writing(const std::string& source, const std::string& file, const std::string& text) {
    return {.source = source, .input = text, .files = {file}, .make = [=](const fs::path& folder) {
                writeFile(folder / file, text);
            }};
}

}  // namespace parvola::tools
