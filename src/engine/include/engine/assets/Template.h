#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

struct PreparedFile;

// A template content file ("templates/Fighter"), prepared once: its values are
// converted when it is first needed, so copying it into the world does no parsing.
// Fields of type std::shared_ptr<Template> take templates by asset name; such a
// field only names the template, and the file is prepared on its first copy, so
// starting the game does not pay for every weapon and effect the menus never show.
class Template {
public:
    explicit Template(std::string name);
    ~Template();

    const std::string& name() const { return name_; }
    // Prepares the file if nobody has needed it yet. False while the file is still
    // being prepared (a template that names itself), when it cannot be prepared,
    // and after the content was forgotten (Assets::ClearCache).
    bool IsReady() const;
    // The root object's name in the file.
    const std::string& RootName() const;
    // Objects one copy makes (the root and everything below it).
    size_t ObjectCount() const;
    // Why the file could not be prepared; empty when it could (or was not tried yet).
    const std::string& Failure() const { return failure_; }

    // Only when IsReady().
    const PreparedFile& Data() const { return *data_; }
    void SetData(std::shared_ptr<const PreparedFile> data);

    // How far the file is; Assets prepares a Pending template on first need.
    enum class Stage { Pending, Preparing, Ready, Failed, Forgotten };
    Stage stage() const { return stage_; }
    void BeginPreparing() { stage_ = Stage::Preparing; }
    void Fail(std::string failure);
    void Forget();

private:
    std::string name_;
    mutable Stage stage_ = Stage::Pending;
    std::shared_ptr<const PreparedFile> data_;
    std::string failure_;
};

}  // namespace engine
