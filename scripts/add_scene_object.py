#!/usr/bin/env python3
"""Adds a copy of a scene's object, with its children, to a scene file under fresh ids.

    python3 scripts/add_scene_object.py content/Scenes/Lobby.scene.json Desk3 Desk4 --position 6 4 0

Every object and component of the copy gets a new id (the file's largest id plus one, and on); the
{"ref": N} links and the parents inside the copy follow them, while links that point outside the copy
(its parent, the objects it refers to) stay as they were. The copy's root takes the new name, the same
parent unless --parent says another object's id, and --position sets its Transform's localPosition.
Writes the scene back in place, or to --output. Python 3's standard library only.
"""

import argparse
import copy
import json
import sys


def object_ids(scene):
    """Every id of the file: its objects' and their components'."""
    for obj in scene["objects"]:
        yield obj["id"]
        for component in obj.get("components", []):
            yield component["id"]


def subtree(scene, root):
    """The root object and every object below it, in file order."""
    inside = {root["id"]}
    chosen = []
    for obj in scene["objects"]:
        if obj is root or obj.get("parent") in inside:
            inside.add(obj["id"])
            chosen.append(obj)
    # A child listed before its parent is found on a second pass.
    grew = True
    while grew:
        grew = False
        for obj in scene["objects"]:
            if obj["id"] not in inside and obj.get("parent") in inside:
                inside.add(obj["id"])
                chosen.append(obj)
                grew = True
    order = {id(obj): i for i, obj in enumerate(scene["objects"])}
    return sorted(chosen, key=lambda obj: order[id(obj)])


def relink(value, new_ids):
    """Changes every {"ref": N} whose N is in new_ids, anywhere inside value."""
    if isinstance(value, dict):
        if set(value) == {"ref"} and value["ref"] in new_ids:
            value["ref"] = new_ids[value["ref"]]
            return
        for item in value.values():
            relink(item, new_ids)
    elif isinstance(value, list):
        for item in value:
            relink(item, new_ids)


def add_object(scene, source_name, new_name, parent=None, position=None):
    """Adds the copy to scene (a parsed scene file) and answers the copy's root."""
    sources = [obj for obj in scene["objects"] if obj.get("name") == source_name]
    if not sources:
        raise ValueError(f"no object named '{source_name}' in the scene")
    ids = [i for i in object_ids(scene) if isinstance(i, int)]
    if parent is not None and parent not in {obj["id"] for obj in scene["objects"]}:
        raise ValueError(f"no object with id {parent} in the scene")
    copies = copy.deepcopy(subtree(scene, sources[0]))
    next_id = max(ids, default=0) + 1
    new_ids = {}
    for obj in copies:
        for item in [obj] + obj.get("components", []):
            new_ids[item["id"]] = next_id
            item["id"] = next_id
            next_id += 1
    for obj in copies:
        if obj.get("parent") in new_ids and obj is not copies[0]:
            obj["parent"] = new_ids[obj["parent"]]
        for component in obj.get("components", []):
            relink(component, new_ids)
    root = copies[0]
    root["name"] = new_name
    if parent is not None:
        root["parent"] = parent
    if position is not None:
        transform = next((c for c in root.get("components", []) if c.get("type") == "Transform"), None)
        if transform is None:
            raise ValueError(f"'{source_name}' has no Transform to place")
        transform.setdefault("fields", {})["localPosition"] = dict(zip("xyz", position))
    scene["objects"].extend(copies)
    return root


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scene", help="the scene file (*.scene.json)")
    parser.add_argument("source", help="the name of the object to copy")
    parser.add_argument("name", help="the copy's name")
    parser.add_argument("--parent", type=int, help="the id of the copy's parent (the source's by default)")
    parser.add_argument("--position", type=float, nargs=3, metavar=("X", "Y", "Z"),
                        help="the copy's local position")
    parser.add_argument("--output", help="where to write the scene (the scene file itself by default)")
    args = parser.parse_args(argv)
    with open(args.scene, encoding="utf-8") as file:
        scene = json.load(file)
    try:
        root = add_object(scene, args.source, args.name, args.parent, args.position)
    except ValueError as error:
        print(f"{args.scene}: {error}", file=sys.stderr)
        return 1
    with open(args.output or args.scene, "w", encoding="utf-8") as file:
        json.dump(scene, file, indent=2)
        file.write("\n")
    print(f"{root['name']}: id {root['id']}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
