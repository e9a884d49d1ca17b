-- A code is an invitation, not a key, for chats as well: a conversation with
-- a student needs an accepted link between the two (the student's parent, a
-- teacher of a class the student accepted a place in, the student's school),
-- which the student agreed to (or the parent or school made the account).
-- Knowing a student's code or id is not enough to write to the student, and
-- a student cannot be drawn into a chat with someone they are not linked to.
-- Chats between adults still start by code.

-- Whether a and b are linked through an accepted link (contact_rows without
-- the people only reached by code or an earlier conversation).
create function private.linked(p_a uuid, p_b uuid) returns boolean
  language sql stable security definer
  set search_path = ''
as $$
  select exists (select 1 from private.contact_rows(p_a) r where r.contact_id = p_b and r.relationship <> 'Contact')
$$;

create function private.is_student(p_user uuid) returns boolean
  language sql stable security definer
  set search_path = ''
as $$
  select exists (select 1 from public.profiles where id = p_user and role = 'student')
$$;

revoke all on function private.linked(uuid, uuid), private.is_student(uuid) from public, anon, authenticated;

-- The procedures of 0181 do the work as before; the public ones call them and
-- refuse (undoing what they did) when a student would chat with someone it is
-- not linked with.
alter function public.start_or_get_conversation(uuid) set schema private;
alter function public.create_group_conversation(uuid[], text, uuid) set schema private;
revoke all on function private.start_or_get_conversation(uuid), private.create_group_conversation(uuid[], text, uuid)
  from public, anon, authenticated;

create function public.start_or_get_conversation(other_user_id uuid) returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me uuid := private.require_user();
  conv uuid := private.start_or_get_conversation(other_user_id);
begin
  if (private.is_student(me) or private.is_student(other_user_id))
     and not private.is_admin() and not private.linked(me, other_user_id) then
    raise exception 'Students can only chat with people they are linked with.' using errcode = '42501';
  end if;
  return conv;
end
$$;

-- Class groups follow the roster (students who accepted) as before. In a
-- group of the caller's own picking that has a student in it, everyone must
-- be linked to the caller, and every adult to every student in it: a
-- teacher's group of two of its students is fine, a parent of one of them in
-- it is not (the parent is no link of the other student).
create function public.create_group_conversation(member_ids uuid[], group_name text, p_class_id uuid default null)
  returns uuid
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me uuid := private.require_user();
  conv uuid := private.create_group_conversation(member_ids, group_name, p_class_id);
  everyone uuid[];
begin
  if p_class_id is not null or private.is_admin() then
    return conv;
  end if;
  select array_agg(m.member_id) into everyone from public.conversation_members m where m.conversation_id = conv;
  if exists (select 1 from unnest(everyone) s where private.is_student(s))
     and (exists (select 1 from unnest(everyone) x where x <> me and not private.linked(me, x))
          or exists (select 1 from unnest(everyone) s, unnest(everyone) a
                      where private.is_student(s) and not private.is_student(a) and a <> s
                        and not private.linked(a, s))) then
    raise exception 'Only people linked with each student in it can share a group with them.' using errcode = '42501';
  end if;
  return conv;
end
$$;

revoke execute on function public.start_or_get_conversation(uuid), public.create_group_conversation(uuid[], text, uuid)
  from public;
grant execute on function public.start_or_get_conversation(uuid), public.create_group_conversation(uuid[], text, uuid)
  to authenticated, service_role;
