/*
 * Brings a build's packaged data in line with the project, skipping sources whose recorded
 * fingerprints still match. `find_tasks` pairs sources with the functions that bake them, and
 * `Bakery::run` takes the tasks through stages in a fixed order: bake in memory, settle who owns
 * which output, remove stale files, write, save the ledger, check skeletons, report. A parallel
 * stage that throws leaves its message in the task, and later parallel stages pass that task over.
 */
#include "bake/bake.hpp"

#include <algorithm>

#include "bake/files.hpp"
#include "bake/job_kinds.hpp"
#include "bake/skeleton_check.hpp"

namespace moss {
namespace {

namespace fs = std::filesystem;

/// A source, and what this run makes of it.
struct Task {
  std::string source;
  std::function<void(BakeJob&)> bake;
  Fingerprint code = 0;

  BakeRecord record;
  std::map<std::string, std::string> fresh_outputs;
  std::string error;

  /// Keeps what `step` throws.
  void attempt(const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  }
};

std::vector<Task> find_tasks(const BakeSettings& settings) {
  const std::vector<JobKind> kinds = job_kinds();
  std::vector<Fingerprint> code;
  for (const JobKind& kind : kinds) {
    std::string parts;
    for (const std::string& path : kind.code)
      parts += std::to_string(fingerprint_at(settings.project / path));
    // Stays in step with `kinds`, since the lookup below uses the index of the kind.
    code.push_back(fingerprint(parts));
  }

  std::vector<Task> tasks;
  for (const std::string folder : {"art/", "data/"}) {
    for (const std::string& file : files_below(settings.project / folder)) {
      const std::string source = folder + file;
      const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const JobKind& candidate) {
        return source.starts_with(candidate.prefix) && source.ends_with(candidate.suffix);
      });
      if (kind != kinds.end()) tasks.push_back({source, kind->bake, code[kind - kinds.begin()]});
    }
  }
  for (const auto& [packaged, source] : settings.borrowed_files) {
    // An absolute source is read from where it is, as joining a folder with an absolute path gives
    // the latter. The packaged name serves as the code print, so a new destination bakes the file
    // again.
    const auto copy = [path = packaged](BakeJob& job) { job.write(path, job.read(job.source())); };
    tasks.push_back({source, copy, fingerprint(packaged)});
  }
  return tasks;
}

// A file that is gone gets the print of an empty folder, and so counts as changed.
bool are_unchanged(const fs::path& folder, const Fingerprints& files) {
  return std::all_of(files.begin(), files.end(),
                     [&](const auto& file) { return fingerprint_at(folder / file.first) == file.second; });
}

class Bakery {
 public:
  explicit Bakery(const BakeSettings& settings)
      : project_(settings.project),
        packaged_(settings.build / "data"),
        ledger_file_(settings.build / "bake-cache" / "ledger.json"),
        tasks_(find_tasks(settings)) {
    // Resolves links and dots, and works before the folder exists. With the build folder equal to
    // the project, both sides are the project's data/, where `remove_unclaimed` could delete
    // sources.
    if (fs::weakly_canonical(packaged_) == fs::weakly_canonical(project_ / "data")) {
      throw BakeError("the project cannot be its own build folder: baking would overwrite data/");
    }
  }

  BakeReport run() && {
    const Ledger before = load_ledger(ledger_file_);
    for_each_task([&](Task& task) { refresh(task, before); });
    // Removal precedes writing, so that an old file "pet" is out of the way when a new output
    // needs a folder "pet/".
    remove_unclaimed(claim_outputs());
    for_each_task([&](Task& task) {
      for (const auto& [path, bytes] : task.fresh_outputs) write_whole_file(packaged_ / path, bytes);
    });

    Ledger after;
    // Built from this run's tasks alone, so sources that are gone drop out. A task whose write
    // failed is recorded too: its missing or partial file fails the comparison next time and is
    // baked again.
    for (const Task& task : tasks_) after[task.source] = task.record;
    if (after != before) save_ledger(ledger_file_, after);

    const Package package(packaged_);
    // Covers unchanged tasks as well, so a bad skeleton is reported again in later runs although
    // its source is not baked anew.
    for_each_task([&](Task& task) {
      for (const auto& [path, print] : task.record.outputs) check_if_skeleton(package, path);
    });

    for (const Task& task : tasks_) {
      if (!task.error.empty()) report_.errors.push_back(task.source + ": " + task.error);
      if (!task.fresh_outputs.empty()) ++report_.sources_baked;
    }
    return std::move(report_);
  }

 private:
  /// In parallel, for those that have not failed.
  void for_each_task(const std::function<void(Task&)>& step) {
    workers_.for_each(tasks_.size(), [&](std::size_t number) {
      Task& task = tasks_[number];
      if (task.error.empty()) task.attempt([&] { step(task); });
    });
  }

  void refresh(Task& task, const Ledger& ledger) {
    // The old record stays until the bake has returned. If that throws, the old outputs remain
    // claimed, and the mismatch that led here is still there for the next run.
    if (const auto known = ledger.find(task.source); known != ledger.end()) task.record = known->second;
    if (task.record.code == task.code && are_unchanged(project_, task.record.inputs) &&
        are_unchanged(packaged_, task.record.outputs)) {
      return;
    }
    BakeJob job(project_, task.source, workers_);
    task.bake(job);
    task.record = {task.code, job.inputs()};
    task.fresh_outputs = job.outputs();
    for (const auto& [path, bytes] : task.fresh_outputs) task.record.outputs[path] = fingerprint(bytes);
  }

  /// The source of each packaged file. The old outputs of a source that failed give way to any other's.
  std::map<std::string, std::string> claim_outputs() {
    std::map<std::string, std::string> sources;
    // Healthy tasks claim first. In the second pass `emplace` leaves their claims alone, and
    // failed tasks get what is left. When two healthy sources make the same file, the later task
    // fails and its fresh outputs are not written.
    for (Task& task : tasks_) {
      if (!task.error.empty()) continue;
      for (const auto& [path, print] : task.record.outputs) {
        const auto [claim, is_first] = sources.emplace(path, task.source);
        if (!is_first) task.error = fmt::format("makes {}, and so does {}", path, claim->second);
      }
    }
    for (const Task& task : tasks_) {
      for (const auto& [path, print] : task.record.outputs) sources.emplace(path, task.source);
    }
    return sources;
  }

  void remove_unclaimed(const std::map<std::string, std::string>& claimed) {
    for (const std::string& file : files_below(packaged_)) {
      if (!claimed.contains(file) && fs::remove(packaged_ / file)) ++report_.files_removed;
    }
  }

  fs::path project_;
  fs::path packaged_;
  fs::path ledger_file_;
  std::vector<Task> tasks_;
  Workers workers_;
  BakeReport report_;
};

}  // namespace

BakeReport bake_project(const BakeSettings& settings) {
  return Bakery(settings).run();
}

}  // namespace moss
