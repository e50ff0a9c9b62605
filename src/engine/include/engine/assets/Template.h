#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

struct PreparedFile;

// A template content file ("templates/Fighter"), prepared once: its values are
// converted when it loads, so copying it into the world does no parsing.
// Fields of type std::shared_ptr<Template> take templates by asset name.
class Template {
public:
    explicit Template(std::string name);
    ~Template();

    const std::string& name() const { return name_; }
    // False while the file is still being prepared (a template that names itself).
    bool IsReady() const { return data_ != nullptr; }
    // The root object's name in the file.
    const std::string& RootName() const;
    // Objects one copy makes (the root and everything below it).
    size_t ObjectCount() const;

    const PreparedFile& Data() const { return *data_; }
    void SetData(std::shared_ptr<const PreparedFile> data) { data_ = std::move(data); }

private:
    std::string name_;
    std::shared_ptr<const PreparedFile> data_;
};

}  // namespace engine
